#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine for Vantrell, builds it, then starts it ("run"), runs the whole
# test suite headless ("test"), runs it again under the address and undefined-behaviour
# sanitizers in a build of its own and fuzzes each fuzz target for a minute ("check"), or builds
# for release and runs the benchmarks ("bench"). The check also runs the suite in a build without
# the update check, as distributions make it, and prints the program's pages through a private
# CUPS queue with an office laser's margins and checks what comes out.
# "packages" only installs the Debian packages the others need.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ qt6-base-dev libgl-dev poppler-utils xvfb xauth
          fonts-dejavu-core fonts-urw-base35 fontconfig desktop-file-utils appstream
          clang-14 libclang-rt-14-dev llvm-14)
# A job for a CUPS printer is sent with libcups, so that a stopped one sends nothing.
packages+=(libcups2-dev)
# The check prints the program's pages through a private CUPS with a PDF printer
# (tools/cups-check.sh), and reads their ink with Ghostscript.
packages+=(cups printer-driver-cups-pdf ghostscript)
# The caller's voice, with an offline one. Debian 12's speech headers include a QML header
# that only qt6-declarative-dev brings.
packages+=(qt6-speech-dev qt6-speech-flite-plugin qt6-declarative-dev)
# The check plays the voice into a private sound server with a null sink and records what
# arrives (tools/sound-check.sh).
packages+=(pulseaudio pulseaudio-utils)
# The translations: lupdate and lrelease, their CMake functions, and Qt's own German texts.
packages+=(qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
        || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    $sudo apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

if [ "${1:-run}" = bench ]; then
    # Timed as shipped: an optimised build of its own, beside the everyday one.
    cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build build-release --parallel
    ./build-release/bench/bench_cardbatch
    ./build-release/bench/bench_numberspage
    xvfb-run -a -s "-screen 0 1920x1080x24" ./build-release/bench/bench_callerframe
    xvfb-run -a -s "-screen 0 1366x768x24" ./build-release/bench/bench_startup
    exit 0
fi

# The test command builds with warnings as errors; a plain run keeps whatever build/ has.
build() {
    local options=()
    [ "${1:-run}" = test ] && options+=(-DVANTRELL_WARNINGS_AS_ERRORS=ON)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
    cmake --build build --parallel
}

# The whole suite without the update check, as a distribution builds it; then sanitizers over
# the whole suite; with clang, libFuzzer over each fuzz target for 60 s, from a copy of its seeds
# (the repository's corpus stays as it is).
check() {
    cmake -S . -B build-noupdate -G Ninja -DVANTRELL_UPDATE_CHECK=OFF \
        -DVANTRELL_WARNINGS_AS_ERRORS=ON
    cmake --build build-noupdate --parallel
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-noupdate --output-on-failure \
        --parallel "$(nproc)"

    local compiler=()
    command -v clang++-14 >/dev/null && compiler=(-DCMAKE_CXX_COMPILER=clang++-14)
    cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVANTRELL_WARNINGS_AS_ERRORS=ON -DVANTRELL_SANITIZE=ON "${compiler[@]}"
    cmake --build build-check --parallel

    export ASAN_OPTIONS=detect_stack_use_after_return=1:strict_init_order=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ] &&
        export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-check --output-on-failure \
        --parallel "$(nproc)"

    # The program's own pages, printed as the print dialog prints them, through a private print
    # system whose queue has an office laser's margins; nothing may lie in the margins. Root,
    # as the PDF printer's backend needs.
    local root=()
    [ "$(id -u)" -ne 0 ] &&
        root=(sudo --preserve-env=ASAN_OPTIONS,UBSAN_OPTIONS,ASAN_SYMBOLIZER_PATH)
    "${root[@]}" bash tools/cups-check.sh pages build-check/tools/vantrell_queueprint

    # The caller's voice through a private sound server, and without one.
    bash tools/sound-check.sh build-check/tools/vantrell_soundcall

    local fuzzed=0
    for target in build-check/tests/fuzz_*; do
        [ -f "$target" ] && [ -x "$target" ] || continue
        local name=${target##*/fuzz_}
        local seeds=tests/fuzz/$name
        local work=build-check/fuzzing/$name
        rm -rf "$work" && mkdir -p "$work/corpus" "$work/findings"
        cp "$seeds"/corpus/* "$work/corpus/"
        echo "fuzzing $name for 60 s"
        "$target" -max_total_time=60 -print_final_stats=1 -dict="$seeds/$name.dict" \
            -artifact_prefix="$work/findings/" "$work/corpus" 2>"$work/log" ||
            { tail -n 60 "$work/log"; echo "fuzz target $name found a fault" >&2; return 1; }
        grep -E '^stat::number_of_executed_units|^Done' "$work/log" || true
        fuzzed=$((fuzzed + 1))
    done
    [ "$fuzzed" -gt 0 ] || echo "no clang: the fuzz targets were not built, only their seeds replayed"
}

case "${1:-run}" in
run)
    build run
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        exec xvfb-run -a ./build/vantrell
    fi
    exec ./build/vantrell
    ;;
test)
    build test
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$(nproc)"
    ;;
check)
    check
    ;;
packages)
    # Only the set-up above, for the scripts that need some of these packages.
    ;;
*)
    echo "usage: $0 [run|test|check|bench|packages]" >&2
    exit 2
    ;;
esac
