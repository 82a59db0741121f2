#!/usr/bin/env bash
# Sets up a Debian 12 machine for this project, configures and builds it, then does one thing:
#   ./setup.sh run [program] [args...]   build (release) and start a program (default beamcalc)
#   ./setup.sh test                      build with AddressSanitizer + UBSan and run every test
#   ./setup.sh test release              build (release) and run every test there: the optimised
#                                        code users run, record pools on (the sanitizers turn
#                                        them off)
#   ./setup.sh build                     build (release) only
#   ./setup.sh fuzz [name] [seconds]      build a fuzzer with clang and fuzz from its seeds
#                                        (default archive, 60 s; names in build/fuzz/fuzzers.txt)
#   ./setup.sh fuzz all                  build every fuzzer with clang and run each over its
#                                        seeds once (a regression run: a crashing seed fails)
#   ./setup.sh fuzz all <seconds>        the same, then fuzz each for that long from its seeds;
#                                        an input that crashes one is kept among its seeds and
#                                        fails the run
#   ./setup.sh fuzz user_actions [seconds] [program...]
#                                        play random user actions on each program's window
#                                        (default all three side by side, 600 s) with new seeds
#                                        in the sanitized build under the Norwegian settings
#                                        (USER_ACTIONS_LOCALE sets others); a sequence that
#                                        breaks an invariant or crashes is kept, shrunk, as a
#                                        script among the driver's open findings and fails the
#                                        run. USER_ACTIONS_BUILD=release plays in the optimised
#                                        build instead, where a step that keeps the user waiting
#                                        over 2 s is a finding too; USER_ACTIONS_COMMIT_SEEDS=1
#                                        takes each batch's seed from the commit instead
#   ./setup.sh mutants [budget]          plant each one-line fault of the user-action driver's
#                                        mutant table in a copy of HEAD (under build/mutants)
#                                        and play the program's random user actions on it until
#                                        the driver finds it or the budget of steps (default
#                                        each mutant's own) is spent; fails when a mutant was not
#                                        found
# VX_JOBS sets how many compile jobs and tests run at once (default: the number of processors).
# Safe to run again: packages already present are not touched, builds are incremental.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# A leak the sanitizer finds inside the system's font library is not this project's to mend: one
# was met in its font matching under the Norwegian settings on a fresh machine, where no test of
# ours leaked. The suppressions name that library only.
export LSAN_OPTIONS="suppressions=$here/tests/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
mode="${1:-build}"
[ $# -gt 0 ] && shift

packages=(
    build-essential cmake ninja-build pkg-config clang-format lld
    googletest libgtest-dev libgmock-dev librapidcheck-dev
    qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
    xvfb xauth fonts-dejavu-core fonts-liberation2 poppler-utils locales git
)
[ "$mode" = fuzz ] && packages+=(clang libclang-rt-dev)

install_packages() {
    local missing=()
    for p in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$p")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# A Norwegian locale, so tests can prove that number text ignores the process locale.
ensure_locale() {
    locale -a 2>/dev/null | grep -qi '^nb_NO\.utf-\?8$' && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" sed -i 's/^# *\(nb_NO.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^nb_NO.UTF-8 UTF-8' /etc/locale.gen || echo 'nb_NO.UTF-8 UTF-8' | "${sudo[@]}" tee -a /etc/locale.gen >/dev/null
    "${sudo[@]}" locale-gen >/dev/null
}

jobs="${VX_JOBS:-$(nproc)}"

# The project's own builds stop at a warning in its code: also in a build folder that was first
# configured without it (a plain cmake configure leaves warnings non-fatal), which is turned to it.
# A build folder configured before with other settings than these is configured again.
configure_and_build() {
    local dir="$1"; shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$here" -B "$dir" -G Ninja -DVX_WARNINGS_AS_ERRORS=ON "$@"
    elif ! cache_holds "$dir" -DVX_WARNINGS_AS_ERRORS=ON "$@"; then
        cmake -S "$here" -B "$dir" -DVX_WARNINGS_AS_ERRORS=ON "$@"
    fi
    cmake --build "$dir" -j "$jobs" ${targets:+--target $targets}
}

# Whether the build folder's cache holds every -DNAME=VALUE setting given (a compiler, which a
# build folder keeps for its life, is not compared: the cache holds its full path).
cache_holds() {
    local dir="$1" setting name value; shift
    for setting in "$@"; do
        setting="${setting#-D}"
        name="${setting%%=*}"
        value="${setting#*=}"
        case "$name" in *_COMPILER) continue ;; esac
        grep -qxF -e "$value" <(sed -n "s/^$name:[A-Z]*=//p" "$dir/CMakeCache.txt") || return 1
    done
}

# The fuzzers' build: clang with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer,
# optimised as fuzzers usually are, asserts kept.
configure_and_build_fuzzers() {
    configure_and_build "$here/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" \
        -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVX_FUZZ=ON
}

# Runs every fuzzer over its seeds once; fails when a fuzzer fails on one of them.
run_fuzzer_seeds() {
    local failed=() name seeds dict
    while read -r name seeds dict; do
        [ -n "$name" ] || continue
        echo "== $name: $(find "$seeds" -type f | wc -l) seeds"
        if ! "$here/build/fuzz/bin/${name}_fuzzer" -runs=0 -timeout=30 "$seeds" \
            >"$here/build/fuzz/$name.log" 2>&1; then
            tail -n 40 "$here/build/fuzz/$name.log"
            failed+=("$name")
        fi
    done <"$here/build/fuzz/fuzzers.txt"
    if [ ${#failed[@]} -gt 0 ]; then
        echo "fuzzers failing on their seeds: ${failed[*]}" >&2
        return 1
    fi
    echo "every fuzzer ran over its seeds"
}

# Fuzzes every fuzzer for the given seconds from its seeds and dictionary, each into a corpus of
# its own beside the build. An input that crashes a fuzzer (or hangs it, or runs it out of
# memory) is copied among that fuzzer's seeds, so that the seed run finds it from then on, and the
# run fails.
run_fuzzers_timed() {
    local seconds="$1" failed=() name seeds dict corpus artifacts found
    while read -r name seeds dict; do
        [ -n "$name" ] || continue
        corpus="$here/build/fuzz/corpus-$name"
        artifacts="$here/build/fuzz/artifacts-$name"
        rm -rf "$artifacts"
        mkdir -p "$corpus" "$artifacts"
        echo "== $name: fuzzing for $seconds s"
        if ! "$here/build/fuzz/bin/${name}_fuzzer" -max_total_time="$seconds" -timeout=30 \
            -dict="$dict" -artifact_prefix="$artifacts/" "$corpus" "$seeds" \
            >"$here/build/fuzz/$name-timed.log" 2>&1; then
            tail -n 40 "$here/build/fuzz/$name-timed.log"
            failed+=("$name")
        fi
        # Kept as found-<name>: git ignores the crash-*, leak-*, timeout-* and oom-* files a
        # fuzzer run by hand leaves in the working folder, and would not commit the seed.
        for found in "$artifacts"/*; do
            [ -f "$found" ] || continue
            cp "$found" "$seeds/found-$(basename "$found")"
            echo "kept among the seeds (name it and commit it with the fix): $seeds/found-$(basename "$found")"
        done
    done <"$here/build/fuzz/fuzzers.txt"
    if [ ${#failed[@]} -gt 0 ]; then
        echo "fuzzers that found a failing input: ${failed[*]}" >&2
        return 1
    fi
    echo "every fuzzer ran for $seconds s without a finding"
}

# The sanitized build of `./setup.sh test`, made first when asked for its targets.
configure_and_build_sanitized() {
    # The project's modules as shared libraries: linked whole into each of the test
    # executables, their sanitizer instrumentation made every one of them about 150 MB and the
    # build folder 7 GB, more than the disk of a CI machine may hold beside the optimised build.
    configure_and_build "$here/build/asan" -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE=ON \
        -DBUILD_SHARED_LIBS=ON
}

# Where and how the user actions play: the sanitized build, or the optimised one (where a slow
# step is a finding), under the Norwegian settings unless told others.
ua_build="$here/build/${USER_ACTIONS_BUILD:-asan}"
ua_locale="${USER_ACTIONS_LOCALE:-nb_NO.UTF-8}"
ua_slow=""
[ "${USER_ACTIONS_BUILD:-asan}" = release ] && ua_slow=1

# The sanitizer's summary line of the program's user-action script played alone (empty when it
# plays without a crash, three times).
user_actions_crash() {
    local program="$1" script="$2" out="$ua_build/user-actions/$1-replay.log" try
    # Up to three plays: a crash after a freed record comes as the event loop's timing has it.
    for try in 1 2 3; do
        # Into a file: through a pipe the sanitizer's report came cut short now and then.
        (cd "$ua_build" && QT_QPA_PLATFORM=offscreen LC_ALL="$ua_locale" \
            TMPDIR="$ua_build/user-actions/tmp-$program" USER_ACTIONS_SCRIPT="$script" \
            "bin/${program}_user_actions_tests" --gtest_filter='*KeptScripts*' >"$out" 2>&1) ||
            true
        grep -m1 '^SUMMARY: ' "$out" && return 0
    done
    return 0
}

# Shrinks the script of a crash (which RapidCheck cannot shrink: the process ends) as it
# shrinks a sequence: a step at a time is left out while the script crashes the same way
# without it, until no single step can go.
shrink_user_actions_crash() {
    local program="$1" script="$2" summary trial i steps removed
    summary="$(user_actions_crash "$program" "$script")"
    [ -n "$summary" ] || return 0
    trial="$script.trial"
    removed=1
    while [ $removed -eq 1 ]; do
        removed=0
        steps=$(grep -vc '^#' "$script" || true)
        for ((i = steps; i >= 1; i--)); do
            awk -v skip="$i" '/^#/ {print; next} {n++; if (n != skip) print}' "$script" >"$trial"
            if [ "$(user_actions_crash "$program" "$trial")" = "$summary" ]; then
                mv "$trial" "$script"
                removed=1
            fi
        done
    done
    rm -f "$trial"
    { printf '# %s: a crash, shrunk: %s\n' "$program" "$summary"; tail -n +2 "$script"; } >"$trial"
    mv "$trial" "$script"
}

# RapidCheck's seed setting of a batch: none (a new seed each batch), or with
# USER_ACTIONS_COMMIT_SEEDS=1 the seed of the commit the tree stands on, offset by the program and
# the batch, so that a run in the CI plays what a run of the same commit played before it landed.
batch_seed() {
    local program="$1" batch="$2" commit offset
    [ "${USER_ACTIONS_COMMIT_SEEDS:-}" = 1 ] || return 0
    commit="$(git -C "$here" rev-parse HEAD 2>/dev/null)" || return 0
    case "$program" in beamcalc) offset=1000 ;; jointcalc) offset=2000 ;; *) offset=3000 ;; esac
    printf 'seed=%d ' $((0x${commit:0:7} + offset + batch))
}

# Plays random user actions on one program's window for the given seconds, a batch of sequences
# from a new seed after another. A batch that finds a sequence breaking an invariant writes it,
# shrunk, into the program's open findings (which later batches then know); a batch that crashes
# leaves the steps it was taking, kept there too. The slow steps (over 2 s) are listed in the log.
run_user_actions() {
    local program="$1" seconds="$2" end batch=0 failed=0 log running open before after found
    local batchlog="$ua_build/user-actions/$program-batch.log" summary
    local scripts="$here/tests/user_actions/scripts"
    open="$scripts/$program/open"
    log="$ua_build/user-actions/$program.log"
    running="$ua_build/user-actions/$program-running.steps"
    mkdir -p "$open" "$ua_build/user-actions/tmp-$program"
    : >"$log"
    end=$((SECONDS + seconds))
    while [ $SECONDS -lt "$end" ]; do
        batch=$((batch + 1))
        before=$(find "$open" -name '*.steps' | wc -l)
        rm -f "$running"
        if ! (cd "$ua_build" && QT_QPA_PLATFORM=offscreen LC_ALL="$ua_locale" \
            TMPDIR="$ua_build/user-actions/tmp-$program" \
            RC_PARAMS="$(batch_seed "$program" "$batch")max_success=10 max_size=60" USER_ACTIONS_FOUND="$open" \
            USER_ACTIONS_RUNNING="$running" USER_ACTIONS_SLOW_IS_FINDING="$ua_slow" \
            "bin/${program}_user_actions_tests" --gtest_filter='*RandomUserActions*') \
            >"$batchlog" 2>&1; then
            failed=$((failed + 1))
            after=$(find "$open" -name '*.steps' | wc -l)
            # A stack overflow is known by its kind alone: where the stack ends varies.
            summary="$(grep -m1 '^SUMMARY: ' "$batchlog" | sed 's| \.\./\.\./.*libsanitizer.*||' || true)"
            if [ "$after" -eq "$before" ] && [ -f "$running" ]; then
                if [ -n "$summary" ] && grep -qF -- "$summary" "$open"/*.steps 2>/dev/null; then
                    echo "$program: a known crash met again: $summary"
                else
                    found="$open/$program-crash-$batch-$$.steps"
                    cp "$running" "$found"
                    shrink_user_actions_crash "$program" "$found"
                    echo "$program: a crash, its steps shrunk and kept: $found"
                fi
            fi
        fi
        cat "$batchlog" >>"$log"
    done
    echo "== $program ($ua_locale, $(basename "$ua_build")): $batch batches, $(grep -ho '[0-9]* steps$' "$log" |
        awk '{s += $1} END {print s + 0}') steps, $failed with a finding;" \
        "$(grep -c '^slow step' "$log") slow steps (log: $log)"
    [ "$failed" -eq 0 ]
}

install_packages
ensure_locale

case "$mode" in
    build)
        configure_and_build "$here/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo
        ;;
    run)
        configure_and_build "$here/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo
        program="${1:-beamcalc}"
        [ $# -gt 0 ] && shift
        exec "$here/build/release/bin/$program" "$@"
        ;;
    test)
        if [ "${1:-}" = release ]; then
            configure_and_build "$here/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo
            cd "$here/build/release"
        else
            configure_and_build_sanitized
            cd "$here/build/asan"
        fi
        exec ctest --output-on-failure -j "$jobs"
        ;;
    fuzz)
        target="${1:-archive}"
        seconds="${2:-60}"
        if [ "$target" = user_actions ]; then
            seconds="${2:-600}"
            shift $(($# < 2 ? $# : 2))
            programs=("$@")
            [ $# -eq 0 ] && programs=(beamcalc jointcalc sectioncalc)
            if [ "${USER_ACTIONS_BUILD:-asan}" = release ]; then
                targets="${programs[*]/%/_user_actions_tests}" configure_and_build \
                    "$here/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo
            else
                targets="${programs[*]/%/_user_actions_tests}" configure_and_build_sanitized
            fi
            pids=()
            for program in "${programs[@]}"; do
                run_user_actions "$program" "$seconds" &
                pids+=($!)
            done
            status=0
            for pid in "${pids[@]}"; do wait "$pid" || status=1; done
            exit $status
        fi
        if [ "$target" = all ]; then
            targets=fuzzers configure_and_build_fuzzers
            run_fuzzer_seeds
            if [ $# -ge 2 ]; then run_fuzzers_timed "$2"; fi
            exit
        fi
        targets="${target}_fuzzer" configure_and_build_fuzzers
        read -r _ seeds dict < <(grep "^$target " "$here/build/fuzz/fuzzers.txt") || {
            echo "unknown fuzzer: $target" >&2; exit 2; }
        corpus="$here/build/fuzz/corpus-$target"
        mkdir -p "$corpus"
        cd "$here/build/fuzz"
        exec "$here/build/fuzz/bin/${target}_fuzzer" -max_total_time="$seconds" -dict="$dict" \
            "$corpus" "$seeds"
        ;;
    mutants)
        VX_JOBS="$jobs" exec "$here/tests/user_actions/mutants.sh" "$@"
        ;;
    *)
        echo "usage: $0 {run [program]|test [release]|build|fuzz [name|all|user_actions]" \
            "[seconds]|mutants [budget]}" >&2
        exit 2
        ;;
esac
