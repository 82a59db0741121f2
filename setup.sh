#!/usr/bin/env bash
# Sets up a Debian 12 machine for this project, configures and builds it, then does one thing:
#   ./setup.sh run [program] [args...]   build (release) and start a program (default beamcalc)
#   ./setup.sh test                      build with AddressSanitizer + UBSan and run every test
#   ./setup.sh build                     build (release) only
#   ./setup.sh fuzz [archive|document|printfile] [seconds]
#                                        build a fuzzer with clang and run it on its seeds
# Safe to run again: packages already present are not touched, builds are incremental.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
mode="${1:-build}"
[ $# -gt 0 ] && shift

packages=(
    build-essential cmake ninja-build pkg-config clang-format
    googletest libgtest-dev libgmock-dev
    qt6-base-dev qt6-base-dev-tools libgl-dev
    xvfb xauth fonts-dejavu-core fonts-liberation2 poppler-utils locales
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

configure_and_build() {
    local dir="$1"; shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$here" -B "$dir" -G Ninja "$@"
    fi
    cmake --build "$dir" -j "$(nproc)"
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
        configure_and_build "$here/build/asan" -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE=ON
        cd "$here/build/asan"
        exec ctest --output-on-failure -j "$(nproc)"
        ;;
    fuzz)
        configure_and_build "$here/build/fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
            -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVX_FUZZ=ON
        target="${1:-archive}"
        seconds="${2:-60}"
        case "$target" in
            archive) seeds="$here/platform/fuzz/seeds"; dict=(-dict="$here/platform/fuzz/archive.dict") ;;
            document) seeds="$here/framework/data/fuzz/seeds"; dict=(-dict="$here/framework/data/fuzz/document.dict") ;;
            printfile) seeds="$here/framework/output/fuzz/seeds"; dict=(-dict="$here/framework/output/fuzz/printfile.dict") ;;
            *) echo "unknown fuzzer: $target" >&2; exit 2 ;;
        esac
        corpus="$here/build/fuzz/corpus-$target"
        mkdir -p "$corpus"
        cd "$here/build/fuzz"
        exec "$here/build/fuzz/bin/${target}_fuzzer" -max_total_time="$seconds" "${dict[@]}" \
            "$corpus" "$seeds"
        ;;
    *)
        echo "usage: $0 {run [program]|test|build|fuzz [archive|document|printfile] [seconds]}" >&2
        exit 2
        ;;
esac
