#pragma once

// A filter of a test's private CUPS scheduler that behaves as each job asks
// (its first line, "TALVEXTEST" and how), beside the system's filters: it
// makes the job PostScript for the queue's own filters. What it leaves for
// the test to see, and waits for, is in a folder of the test.
#include "tests/support/privatecupsd.h"

#include <QByteArray>
#include <QFile>
#include <QString>

namespace TestFilter {

// The filter: the job's first line names how it behaves on its
// first run of the job ("-once": on that run only, passing the job on whole
// when the job is run again). It passes the document on, closes its output
// and, a moment later (a filter that still works on after its output),
//   error-fails     having told an error first, fails
//   error-passes    having told an error first, ends well
//   crashes-after   crashes
//   killed-after    is killed outright (the scheduler takes that for an
//                   ending)
//   passes          ends well
// or, before its output ends,
//   stalls          passes the first half of the document on, then
//                   writes nothing (a filter stuck inside a page) until the
//                   test lets it go on ("go-on-<job>" in the runs folder),
//                   and passes the rest
const char kFilter[] = R"(
ulimit -c 0
exec < "${6:-/dev/stdin}"
read -r magic how
fail=yes
case $how in
*-once) mkdir "$TALVEX_TEST_FILTER_RUNS/ran-$1" 2>/dev/null || fail=no ;;
esac
case $how in
error-*) echo "ERROR: The test filter ran out of toner" >&2 ;;
stalls*)
  if [ $fail = yes ]; then
    body="$TALVEX_TEST_FILTER_RUNS/body-$1-$$"
    cat > "$body"
    half=$(( $(wc -l < "$body") / 2 ))
    head -n $half "$body"
    : > "$TALVEX_TEST_FILTER_RUNS/stalled-$1"
    while [ ! -e "$TALVEX_TEST_FILTER_RUNS/go-on-$1" ]; do sleep 0.2; done
    tail -n +$(( half + 1 )) "$body"
    rm -f "$body"
  else
    cat
  fi
  exit 0 ;;
esac
cat
exec 1>&-
[ $fail = yes ] || exit 0
sleep 2
case $how in
error-fails*) exit 1 ;;
crashes-*) kill -SEGV $$ ;;
killed-*) kill -KILL $$ ;;
esac
exit 0
)";


// Adds the filter to the scheduler (before it starts), its notes in `runs`;
// `shebang`, the script's first line. A job for it begins with the line
// "TALVEXTEST " and how it behaves.
inline bool add(PrivateCupsd &cupsd, const QString &runs, const QByteArray &shebang = "#!/bin/sh")
{
    // The filter runs as the scheduler's unprivileged user.
    QFile::setPermissions(runs, QFileDevice::Permissions(0x7777));
    cupsd.setEnvironment("TALVEX_TEST_FILTER_RUNS", runs.toLocal8Bit());
    return cupsd.addFilter(QStringLiteral("talvextestfilter"), shebang + kFilter, "application/vnd.talvex-test",
                           "TALVEXTEST", "application/postscript");
}

} // namespace TestFilter
