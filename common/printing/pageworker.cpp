/*
 * Keeps the document, outputs, settings and machine data it is given, and reports completion on
 * the first call without reading any of them.
 */
#include "common/printing/pageworker.h"

PageWorker::PageWorker(std::shared_ptr<SvgDoc> doc, std::vector<std::shared_ptr<PrintOutput>> outputs,
                       PrintJobSettings settings, PrintMachineInfo machine, int processIndex, int pageNumber, bool)
    : m_doc(std::move(doc)), m_outputs(std::move(outputs)), m_settings(std::move(settings)),
      m_machine(std::move(machine)), m_processIndex(processIndex), m_pageNumber(pageNumber)
{
}

bool PageWorker::process()
{
    return true;
}
