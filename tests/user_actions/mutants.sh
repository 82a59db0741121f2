#!/usr/bin/env bash
# Plants one-line faults a user would meet (mutants) in a scratch copy of the source, one at a
# time, and plays the user-action driver's random sequences on the program that should meet each,
# batch after batch from new seeds, until the driver finds a breach or the mutant's budget of
# steps is spent. Found is a breach of an invariant that looks where the mutant is (or a crash)
# which the program built without the mutant does not show on the same sequence; another breach
# is passed over, known from then on, and the search goes on. A mutant the driver does not find
# shows a place where it does not go, or where its invariants do not look.
#   mutants.sh [budget [name...]]   budget: the steps each mutant gets at most (default: each
#                                   mutant's own below); names: only those mutants
# MUTANTS_SEED=<n> plays the seeds from n on again (printed at the start); USER_ACTIONS_LOCALE sets
# the settings played under (default nb_NO.UTF-8); VX_JOBS the compile jobs. The copy of HEAD and
# its build folder are kept under build/mutants, so that a later run builds only what changed.
# Fails when a mutant was not found, or when a mutant's line is not in its file exactly once.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
budget="${1:-}"
[ $# -gt 0 ] && shift
only=("$@")
jobs="${VX_JOBS:-$(nproc)}"
locale="${USER_ACTIONS_LOCALE:-nb_NO.UTF-8}"
scratch="$here/build/mutants"
source_copy="$scratch/src"
build="$scratch/release"
clean="$scratch/clean"

# The table: each mutant's name, the program whose driver should find it, its budget of steps,
# the invariants that look where it is (as the driver names them, apart by "|"), the file, the
# line exactly as it stands there, and the faulty line put in its place. In the order of the
# programs' builds, the smallest first: each mutant builds only its program.
names=() programs=() budgets=() looks=() files=() lines=() faults=()
mutant() {
    names+=("$1") programs+=("$2") budgets+=("$3") looks+=("$4") files+=("$5") lines+=("$6")
    faults+=("$7")
}

# A value the user typed into a grid shows in its column's format, rounded, instead of with the
# digits that read back as the value held.
mutant rounded-given-float sectioncalc 3000 \
    'what is shown reads back as what is stored|a round trip gives back what it set out from' \
    framework/data/VxRecord.cpp \
    '            if (given) return cs.FormatStoredFloat(v, fmt, group, 2);' \
    '            if (given) return cs.FormatFloat(v, fmt, group, 2);'

# An edit of a record's value leaves the results valid: the old results show for new inputs.
mutant results-kept-after-edit sectioncalc 3000 \
    "a result held as valid is a fresh calculation's|no number for a result not calculated" \
    framework/data/VxRecord.cpp \
    '    m_pDocument->MaskStatusFlags(GetKeptStatus(column));' \
    '    (void)column;'

# Every command runs on what the document held before the text waiting in a field or cell.
mutant command-skips-typed-input jointcalc 3000 'a command follows the text typed before it' \
    framework/ui/qt/shell/VxCommandRouter.cpp \
    '    if (target.edit == nullptr && target.grid == nullptr) return true;' \
    '    return true;'

# An undo (and a roll-back of a refused action) gives back only the newer half of the items the
# action recorded: a value without what was derived from it, among others.
mutant undo-gives-back-half jointcalc 3000 \
    'an undo gives back the content before its action, a redo the content after it'\
'|a round trip gives back what it set out from|modified exactly when it differs from its file'\
'|derived inputs follow their sources' \
    framework/data/VxUndoList.cpp \
    '    for (std::size_t i = m_items.size(); i > first; --i) {' \
    '    for (std::size_t i = m_items.size(); i > first + (m_items.size() - first) / 2; --i) {'

# A support deleted joins its two spans, but the loads of the left one stay on it as it goes.
mutant load-left-on-joined-span beamcalc 3000 'geometry edits keep the loads' \
    statics/LastKBRec.cpp \
    '        if (member != left && member != right) continue;' \
    '        if (member != right) continue;'

# A material kind picked drops the gamma_M the user typed for the new kind's own, unsaid. Met only
# where a kind of another record class is picked after a typed gamma_M: a few times in a thousand
# steps, hence the larger budget.
mutant kind-drops-typed-gamma beamcalc 8000 \
    'derived inputs follow their sources|a round trip gives back what it set out from' \
    timber/TreMatEuroRec.cpp \
    '        if (m_keepsTypedGammaM) ChangeFloat(typed, 0, nullptr, TREMAT_GAMMA_M);' \
    '        (void)typed;'

# The copy stands on HEAD with every mutant's line as it is there (and no finding an earlier run
# passed over); a line that changed since the table was written fails the run before anything is
# built.
prepare_copy() {
    rm -rf "$clean"
    mkdir -p "$scratch" "$clean"
    if [ -d "$source_copy/.git" ]; then
        git -C "$source_copy" fetch -q "$here" HEAD
        git -C "$source_copy" checkout -q --force --detach FETCH_HEAD
        git -C "$source_copy" clean -q -f -d -- tests/user_actions/scripts
    else
        git clone -q --shared "$here" "$source_copy"
        git -C "$source_copy" checkout -q --detach "$(git -C "$here" rev-parse HEAD)"
    fi
    local i count
    for i in "${!names[@]}"; do
        count=$(grep -cxF -- "${lines[$i]}" "$source_copy/${files[$i]}" || true)
        if [ "$count" -ne 1 ]; then
            echo "mutant ${names[$i]}: its line is in ${files[$i]} $count times, not once:" >&2
            echo "${lines[$i]}" >&2
            exit 2
        fi
    done
}

# Configured as build/release is, with ccache where there is one, so that the rebuild after
# each mutant and each run after the first are quick.
configure() {
    local launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    [ -f "$build/build.ninja" ] && return 0
    cmake -S "$source_copy" -B "$build" -G Ninja -DVX_WARNINGS_AS_ERRORS=ON \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" >"$scratch/configure.log"
}

# Puts mutant i's fault in the place of its line; restore gives the file back.
plant() {
    local i="$1" file="$source_copy/${files[$1]}"
    LINE="${lines[$i]}" FAULT="${faults[$i]}" awk \
        '$0 == ENVIRON["LINE"] { print ENVIRON["FAULT"]; next } { print }' "$file" >"$file.mutant"
    mv "$file.mutant" "$file"
}
restore() {
    git -C "$source_copy" checkout -q -- "${files[$1]}"
}

# The program's test built without a mutant, kept aside to play a finding's sequence on.
build_clean() {
    local program="$1"
    [ -x "$clean/${program}_user_actions_tests" ] && return 0
    cmake --build "$build" -j "$jobs" --target "${program}_user_actions_tests" \
        >"$scratch/build.log" 2>&1 || { tail -n 30 "$scratch/build.log"; exit 2; }
    cp "$build/bin/${program}_user_actions_tests" "$clean/"
}

# Whether the sequence breaks the same invariant (or crashes, given none) in the program built
# without a mutant too. A sequence that there breaks another, as one played otherwise does (a
# step that finds not what it names), says nothing of the mutant.
breaks_without_mutant() {
    local program="$1" script="$2" invariant="$3" status=0
    (cd "$build" && QT_QPA_PLATFORM=offscreen LC_ALL="$locale" TMPDIR="$scratch/tmp" \
        USER_ACTIONS_SCRIPT="$script" "$clean/${program}_user_actions_tests" \
        --gtest_filter='*KeptScripts*') >"$script.clean.log" 2>&1 || status=$?
    if [ -z "$invariant" ]; then
        [ "$status" -gt 128 ]
    else
        grep -qF -- "broke \"$invariant\"" "$script.clean.log"
    fi
}

# Whether the invariant is one of those that look where mutant i is.
looks_there() {
    tr '|' '\n' <<<"${looks[$1]}" | grep -qxF -- "$2"
}

seed="${MUTANTS_SEED:-$((RANDOM * 32768 + RANDOM))}"
batch_seed="$seed"

# Plays mutant i's program in batches until a breach is found or the budget is spent; prints
# the outcome, and fails when nothing was found.
hunt() {
    local i="$1" name="${names[$1]}" program="${programs[$1]}"
    local steps=0 limit="${budget:-${budgets[$1]}}" taken script invariant known=0
    local found="$scratch/found-$name" log="$scratch/$name.log"
    local open="$source_copy/tests/user_actions/scripts/$program/open"
    while [ "$steps" -lt "$limit" ]; do
        rm -rf "$found"
        mkdir -p "$found" "$scratch/tmp"
        batch_seed=$((batch_seed + 1))
        # Without shrinking, the steps counted end at the breach.
        if (cd "$build" && QT_QPA_PLATFORM=offscreen LC_ALL="$locale" TMPDIR="$scratch/tmp" \
            RC_PARAMS="seed=$batch_seed noshrink=1 max_success=20 max_size=100" \
            USER_ACTIONS_FOUND="$found" USER_ACTIONS_RUNNING="$found/running" \
            "bin/${program}_user_actions_tests" --gtest_filter='*RandomUserActions*') \
            >"$log" 2>&1; then
            taken=$(sed -n "s/^$program: [0-9]* sequences, \([0-9]*\) steps$/\1/p" "$log")
            if [ "${taken:-0}" -eq 0 ]; then
                echo "mutant $name: a batch that took no step (log: $log)"
                return 1
            fi
            steps=$((steps + taken))
            continue
        fi
        taken=$(sed -n "s/^$program: [0-9]* sequences, \([0-9]*\) steps$/\1/p" "$log")
        script="$(find "$found" -name '*.steps' | head -n 1)"
        if [ -z "$taken" ] || [ -z "$script" ]; then
            # A crash ends the test before its count and its sequence: the steps counted are
            # those of the sequence it ended, as far as it went.
            script="$found/running"
            taken=$(grep -vc '^#' "$script" 2>/dev/null || true)
            steps=$((steps + ${taken:-0}))
            invariant=""
        else
            steps=$((steps + taken))
            invariant="$(sed -n '1s/^# [^:]*: \(.*\), broken at step [0-9]*:$/\1/p' "$script")"
        fi
        if { [ -n "$invariant" ] && ! looks_there "$i" "$invariant"; } ||
            { [ -f "$script" ] && breaks_without_mutant "$program" "$script" "$invariant"; }; then
            # Known from now on (by its signature, where it has one), as the program's open
            # findings are.
            known=$((known + 1))
            echo "mutant $name: passed over a breach that is not the mutant's" \
                "(${invariant:-a crash}; seed $batch_seed)"
            mkdir -p "$open"
            cp "$script" "$open/mutants-$name-$known.steps"
            [ "$steps" -gt 0 ] || steps=1
            continue
        fi
        echo "mutant $name: found after $steps steps (${invariant:-a crash})"
        [ "$script" = "$found/running" ] || echo "    $(sed -n '2s/^# //p' "$script")"
        echo "    seed $batch_seed; the sequence: $script (log: $log)"
        return 0
    done
    echo "mutant $name: NOT found within $steps steps"
    return 1
}

for name in "${only[@]}"; do
    printf '%s\n' "${names[@]}" | grep -qxF -- "$name" || { echo "no mutant $name" >&2; exit 2; }
done
trap 'git -C "$source_copy" checkout -q -- . 2>/dev/null || true' EXIT
prepare_copy
configure
echo "mutants: ${#names[@]} in $source_copy at $(git -C "$source_copy" rev-parse --short HEAD)," \
    "seeds from $seed on (MUTANTS_SEED=$seed plays them again)"
missed=0
for i in "${!names[@]}"; do
    if [ ${#only[@]} -gt 0 ] && ! printf '%s\n' "${only[@]}" | grep -qxF -- "${names[$i]}"; then
        continue
    fi
    build_clean "${programs[$i]}"
    plant "$i"
    if ! cmake --build "$build" -j "$jobs" --target "${programs[$i]}_user_actions_tests" \
        >"$scratch/build.log" 2>&1; then
        tail -n 30 "$scratch/build.log"
        echo "mutant ${names[$i]}: does not build (log: $scratch/build.log)"
        missed=$((missed + 1))
    elif ! hunt "$i"; then
        missed=$((missed + 1))
    fi
    restore "$i"
done
[ "$missed" -eq 0 ]
