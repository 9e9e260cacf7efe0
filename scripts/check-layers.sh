#!/usr/bin/env bash
# Refuses an include that goes against the layers of docs/architecture.md.
set -euo pipefail
cd "$(dirname "$(realpath "$0")")/.."

find src tools bench \( -name '*.h' -o -name '*.cpp' \) -print0 | xargs -0 awk '
BEGIN {
    split("platform core server,settings,market analytics,ads,crosspromotion,consent,rating gameplay game app", lines, " ")
    for (line in lines) {
        split(lines[line], modules, ",")
        for (i in modules) rank[modules[i]] = line + 0
    }
    device = "^<(SDL|GLES|GL/|EGL|bt[A-Z]|Bullet|LinearMath|bullet/|curl/|AL/|libav|libsw|spng|turbojpeg)"
}
function refuse(why) { printf "%s:%d: %s: %s\n", FILENAME, FNR, $2, why; failed = 1 }
/^#include/ {
    split(FILENAME, path, "/")
    from = path[1] == "src" ? path[2] : "app"
    split(substr($2, 2), included, "/")
    to = included[1]
    if ($2 ~ device && from != "platform")
        refuse("device libraries belong in src/platform")
    else if ($2 ~ /^"/ && (to in rank) && to != from && rank[to] >= rank[from] && (from == "platform" || $2 ~ /Manager\.h"$/))
        refuse("reach that module through its access object or an event hub")
}
END { exit failed }'
