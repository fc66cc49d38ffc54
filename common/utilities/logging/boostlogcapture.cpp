/*
 * Bridges Boost.Log to ApplicationLog: the sink that install() adds to the core calls consume()
 * for its records, which unpacks each and passes it on as a severity number and a text.
 */
#include "common/utilities/logging/boostlogcapture.h"

#include "common/utilities/logging/applicationlog.h"

#include <boost/log/attributes/value_extraction.hpp>
#include <boost/log/core/core.hpp>
#include <boost/log/sinks/sync_frontend.hpp>
#include <boost/log/trivial.hpp>
#include <boost/make_shared.hpp>

#include <QString>

#include <cstdlib>
#include <string>

namespace {
constexpr int kDebugSeverity = 1;
constexpr int kFatalSeverity = 5;
}

void BoostLogCapture::consume(const boost::log::record_view &record)
{
    const auto severity =
        boost::log::extract<boost::log::trivial::severity_level>("Severity", record);
    const auto message = boost::log::extract<std::string>("Message", record);

    const int level = severity ? static_cast<int>(*severity) : kDebugSeverity;
    ApplicationLog::logExternalRecord(level, message ? QString::fromStdString(*message) : QString());
    // logExternalRecord returns after a fatal record, so the process is ended here, once the line
    // is written and the crash box, if one was due, is closed.
    if (level == kFatalSeverity)
        std::abort();
}

void BoostLogCapture::install()
{
    using Sink = boost::log::sinks::synchronous_sink<BoostLogCapture>;
    boost::log::core::get()->add_sink(boost::make_shared<Sink>());
}

void BoostLogCapture::removeAll()
{
    boost::log::core::get()->remove_all_sinks();
}
