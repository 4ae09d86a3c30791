# Sets the benchmarks' console output against the targets. The second column is the time on the clock, and the fourth
# the processor time, which other programs disturb least.

function check(what, figure, relation, target,    met, small) {
    met = relation == "at most" ? figure <= target : figure >= target
    # A small figure keeps two digits that are not zero.
    small = figure != 0 && figure < 0.01 && figure > -0.01
    printf "%-7s%s: " (small ? "%.2g" : "%.2f") " (%s %g)\n", met ? "ok" : "MISSED", what, figure, relation, target
    if (!met) failed = 1
}

# A counter as Google Benchmark prints it: "1.47373m" is 0.00147373, "24.576k" is 24576, and "3M/s" a rate of 3e6. A
# counter that asked for binary prefixes would be printed with the same letters: none here does.
function number(text,    prefix, at) {
    sub(/\/s$/, "", text)
    prefix = substr(text, length(text))
    if (at = index("kMGTPEZY", prefix)) return (text + 0) * 1000 ^ at
    if (at = index("munpfazy", prefix)) return (text + 0) / 1000 ^ at
    return text + 0
}

# Nothing when the line has no such counter.
function counter(name,    i, parts) {
    for (i = 1; i <= NF; ++i)
        if (split($i, parts, "=") == 2 && parts[1] == name) return number(parts[2])
}

# The time in column `at`, whose unit follows it, in milliseconds.
function milliseconds(at,    unit) {
    unit = $(at + 1)
    return $at * (unit == "s" ? 1000 : unit == "us" ? 1e-3 : unit == "ns" ? 1e-6 : 1)
}

/ERROR OCCURRED/ { failed = 1 }
$1 == "StagePrices_median" { prices = milliseconds(4) }
$1 == "StagePricesOnBareIntegers_median" { barePrices = milliseconds(4) }
$1 == "ReadLargestAcceptedSave_median" { largestSave = milliseconds(4) }
$1 == "RefuseFiveMillionDigits_median" { hugeAmount = milliseconds(4) }
$1 ~ /^ReadOneObjectOfAHundredThousandMembers\/.*_median$/ {
    if (milliseconds(4) > hugeObject) hugeObject = milliseconds(4)
    if (counter("growth") > hugeObjectGrowth) hugeObjectGrowth = counter("growth")
}
$1 == "ReadLongListsOfCurrenciesAndBoosts_median" { longLists = milliseconds(4); longListsGrowth = counter("growth") }
$1 ~ /^PlayUndrawn\/EmptyFirst.*_median$/ { empty = milliseconds(4) }
$1 ~ /^PlayUndrawn\/CompleteSixth.*_median$/ { complete = milliseconds(4) }
$1 ~ /^PlayDrawn.*_median$/ {
    if (milliseconds(2) > frame) frame = milliseconds(2)
    if (milliseconds(4) > frameWork) frameWork = milliseconds(4)
}
$1 ~ /^DrawWorld\/Bare.*_median$/ { bare = milliseconds(2); bareWork = milliseconds(4) }
$1 ~ /^FirstFrame/ { firstFrame = milliseconds(2) }
$1 ~ /^Minimised/ { minimised = counter("percent_of_a_core") }
$1 ~ /^MemoryOverADay/ { hour = counter("MB_after_an_hour"); day = counter("MB_after_a_day") }
$1 ~ /^StoreSave\/Disk.*_median$/ {
    saveWork = counter("main_thread_ms"); saveSyncs = counter("main_thread_syncs"); otherSyncs = counter("other_syncs")
}
$1 ~ /^StoreSave\/SlowDisk.*_median$/ { slowSaveWork = counter("main_thread_ms") }

END {
    periodMs = 5000  # The game time that one iteration of PlayUndrawn plays.
    if (prices && barePrices) check("stage prices over bare integers", prices / barePrices, "at most", 3)
    if (largestSave) check("milliseconds to read the largest save", largestSave, "at most", 100)
    if (hugeAmount) check("milliseconds to refuse a balance of five million digits", hugeAmount, "at most", 250)
    if (hugeObject) check("milliseconds to read or refuse an object of 100,000 members", hugeObject, "at most", 100)
    if (hugeObjectGrowth) check("times as long for four times as many members", hugeObjectGrowth, "at most", 8)
    if (longLists) check("milliseconds to read 20,000 more currencies and boosts", longLists, "at most", 100)
    if (longListsGrowth) check("times as long for four times as many", longListsGrowth, "at most", 8)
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
    if (saveWork != "") check("milliseconds of the main thread per save", saveWork, "at most", 2)
    if (slowSaveWork != "") check("the same where each sync takes 20 ms", slowSaveWork, "at most", 2)
    if (saveSyncs != "") {
        check("syncs on the main thread per save", saveSyncs, "at most", 0)
        printf "%-7sand on other threads: %.2f\n", "", otherSyncs
    }
    exit failed
}
