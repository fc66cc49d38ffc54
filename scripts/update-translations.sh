#!/usr/bin/env bash
# Extracts every text the scene and the programs show (qsTr in QML and
# JavaScript, tr and QCoreApplication::translate in C++, each in its context)
# into the translation sources under qml/languages/ts, then fills in the
# translations kept in scripts/translations/<Language>.tsv. The build compiles
# the sources with lrelease; nothing compiled is kept in the tree.
set -euo pipefail
top="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
LUPDATE="${LUPDATE:-lupdate}"
cd "$top"
languages=(Spanish French German Chinese Dutch Portuguese Greek Russian Slovak Turkish Swedish
           Italian Indonesian Vietnamese Japanese Korean Georgian Romanian test)
ts=()
for l in "${languages[@]}"; do ts+=("qml/languages/ts/$l.ts"); done
"$LUPDATE" -silent -extensions qml,js,cpp,h -locations none -no-obsolete -I . \
  qml common job-manager dashboard -ts "${ts[@]}"
python3 "$top/scripts/translations/fill_ts.py" "$top/qml/languages/ts" "$top/scripts/translations"
