# Sets the benchmarks' console output against the targets. The second column is the time on the clock, and the fourth
# the processor time, which other programs disturb least.

function check(what, figure, relation, target,    met) {
    met = relation == "at most" ? figure <= target : figure >= target
    printf "%-7s%s: %.2f (%s %g)\n", met ? "ok" : "MISSED", what, figure, relation, target
    if (!met) failed = 1
}

function counter(name,    i, parts) {
    for (i = 1; i <= NF; ++i)
        if (split($i, parts, "=") == 2 && parts[1] == name) return parts[2] + 0
}

/ERROR OCCURRED/ { failed = 1 }
$1 == "StagePrices_median" { prices = $4 }
$1 == "StagePricesOnBareIntegers_median" { barePrices = $4 }
$1 == "ReadLargestAcceptedSave_median" { largestSave = $4 }
$1 == "RefuseFiveMillionDigits_median" { hugeAmount = $4 }
$1 ~ /^PlayUndrawn\/EmptyFirst.*_median$/ { empty = $4 }
$1 ~ /^PlayUndrawn\/CompleteSixth.*_median$/ { complete = $4 }
$1 ~ /^PlayDrawn.*_median$/ { if ($2 > frame) frame = $2; if ($4 > frameWork) frameWork = $4 }
$1 ~ /^DrawWorld\/Bare.*_median$/ { bare = $2; bareWork = $4 }
$1 ~ /^FirstFrame/ { firstFrame = $2 }
$1 ~ /^Minimised/ { minimised = counter("percent_of_a_core") }
$1 ~ /^MemoryOverADay/ { hour = counter("MB_after_an_hour"); day = counter("MB_after_a_day") }

END {
    periodMs = 5000  # The game time that one iteration of PlayUndrawn plays.
    if (prices && barePrices) check("stage prices over bare integers", prices / barePrices, "at most", 3)
    if (largestSave) check("milliseconds to read the largest save", largestSave, "at most", 100)
    if (hugeAmount) check("milliseconds to refuse a balance of five million digits", hugeAmount, "at most", 250)
    if (empty) check("times real time, empty first island", periodMs / empty, "at least", 200)
    if (complete) check("times real time, complete sixth island", periodMs / complete, "at least", 200)
    if (empty && complete) check("complete sixth island over empty first", complete / empty, "at most", 1.5)
    if (frame) check("frames a second on the slowest island", 1000 / frame, "at least", 60)
    if (frame && bare)
        printf "%-7sits frame over the bare scene's: %.2f by the clock, %.2f in processor time\n", "", frame / bare,
               frameWork / bareWork
    if (firstFrame) check("milliseconds to the first frame", firstFrame, "at most", 500)
    if (minimised != "") check("percent of a core while minimised", minimised, "at most", 1)
    if (day) check("megabytes after a day", day, "at most", 100)
    if (day) check("megabytes gained after the first hour", day - hour, "at most", 1)
    exit failed
}
