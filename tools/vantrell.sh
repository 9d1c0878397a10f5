#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up a Debian 12 machine for Vantrell with what the command needs and nothing more, then
# builds it and starts it ("run"), runs the whole test suite headless ("test"), runs it again
# under the address and undefined-behaviour sanitizers in a build of its own and fuzzes each fuzz
# target for a minute ("check"), builds the Debian package with its tests ("package"), or builds
# for release and runs the benchmarks ("bench"). The check also runs the suite in a build without
# the update check, as distributions make it, and prints the program's pages through a private
# CUPS queue with an office laser's margins and checks what comes out.
# "packages [PURPOSE]" only installs the Debian packages of one purpose (all of them without one).
set -euo pipefail
cd "$(dirname "$0")/.."

# One list per purpose; each command installs its own and those it builds on.
# Building: the compiler, CMake and Qt; a job for a CUPS printer is sent with libcups, so that a
# stopped one sends nothing; the caller's voice (Debian 12's speech headers include a QML header
# that only qt6-declarative-dev brings); lupdate and lrelease with their CMake functions.
build_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev libcups2-dev qt6-speech-dev
                qt6-declarative-dev qt6-l10n-tools qt6-tools-dev)
# Running: an offline voice for the caller, URW's metric twins of the Helvetica and Courier the
# printed pages ask for, Qt's own German texts (the package recommends the same).
run_packages=(qt6-speech-flite-plugin fonts-urw-base35 qt6-translations-l10n)
# The tests: printed pages read back with poppler, the fonts the drawn pages are measured in, Qt's
# German texts, the desktop's validators for the installed tree.
test_packages=(poppler-utils fonts-dejavu-core fonts-urw-base35 fontconfig qt6-translations-l10n
               desktop-file-utils appstream)
# What the caller tells a screen reader is tested on an accessibility bus of the test's own
# (tools/screenreaderbus.sh): a display, a D-Bus session, its messages, and the bus's launcher.
test_packages+=(xvfb xauth dbus-daemon dbus-bin at-spi2-core)
# A test types a change into the program itself on an X server of its own (xvfb, above) and
# then ends it with TERM: xdotool presses the keys.
test_packages+=(xdotool)
# The check: clang with its sanitizers and libFuzzer, and a private CUPS with a PDF printer
# (tools/cups-check.sh) whose pages Ghostscript reads.
check_packages=(clang-14 libclang-rt-14-dev llvm-14 cups printer-driver-cups-pdf ghostscript)
# The check plays the caller's voice into a private sound server with a null sink and records
# what arrives (tools/sound-check.sh).
check_packages+=(pulseaudio pulseaudio-utils)
# The package: Debian's build tools and lintian; the package's own build dependencies come from
# debian/control.
package_packages=(build-essential dpkg-dev debhelper lintian)
# The benchmarks: a display for the start-up benchmark.
bench_packages=(xvfb xauth)

install_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
            || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "installing ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

# "run" builds the program alone, without tests, in a folder of its own; "test" builds in build/
# with every option that decides what is built and tested set, so that no earlier configuration
# of that folder (tests off, a sanitizer) stays in force, and then makes sure nothing is left to
# build, so that the tests it runs are the current sources'.
build_run() {
    cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
    cmake --build build-run --parallel "$jobs"
}
build_test() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
        -DVANTRELL_BENCHMARKS=ON -DVANTRELL_WARNINGS_AS_ERRORS=ON -DVANTRELL_UPDATE_CHECK=ON \
        -DVANTRELL_SANITIZE=OFF
    cmake --build build --parallel "$jobs"
    # A second build must find nothing to do: then every program the tests run is the current
    # sources'. (Ninja's dry run cannot tell: it stops at the check of the folders' file lists,
    # which runs on every build.)
    local again
    again=$(cmake --build build --parallel "$jobs")
    if ! grep -q '^ninja: no work to do' <<<"$again"; then
        echo "build/ was not up to date with the sources after building it:" >&2
        echo "$again" >&2
        exit 1
    fi
}

# The whole suite without the update check, as a distribution builds it; then sanitizers over
# the whole suite; with clang, libFuzzer over each fuzz target for 60 s, from a copy of its seeds
# (the repository's corpus stays as it is).
check() {
    cmake -S . -B build-noupdate -G Ninja -DVANTRELL_UPDATE_CHECK=OFF \
        -DVANTRELL_WARNINGS_AS_ERRORS=ON
    cmake --build build-noupdate --parallel "$jobs"
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-noupdate --output-on-failure \
        --parallel "$jobs"

    local compiler=()
    command -v clang++-14 >/dev/null && compiler=(-DCMAKE_CXX_COMPILER=clang++-14)
    cmake -S . -B build-check -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DVANTRELL_WARNINGS_AS_ERRORS=ON -DVANTRELL_SANITIZE=ON "${compiler[@]}"
    cmake --build build-check --parallel "$jobs"

    export ASAN_OPTIONS=detect_stack_use_after_return=1:strict_init_order=1:abort_on_error=1
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    [ -x /usr/lib/llvm-14/bin/llvm-symbolizer ] &&
        export ASAN_SYMBOLIZER_PATH=/usr/lib/llvm-14/bin/llvm-symbolizer
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-check --output-on-failure \
        --parallel "$jobs"

    # The program's own pages, printed as the print dialog prints them, through a private print
    # system whose queue has an office laser's margins; nothing may lie in the margins. Root,
    # as the PDF printer's backend needs.
    local root=()
    [ "$(id -u)" -ne 0 ] &&
        root=(sudo --preserve-env=ASAN_OPTIONS,UBSAN_OPTIONS,ASAN_SYMBOLIZER_PATH)
    "${root[@]}" bash tools/cups-check.sh pages build-check/tools/vantrell_queueprint

    # The caller's voice through a private sound server with a null sink: three calls, and the
    # sound of each recorded from the sink.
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
    install_packages "${build_packages[@]}" "${run_packages[@]}"
    build_run
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        echo "Vantrell needs a display: there is none here (neither DISPLAY nor WAYLAND_DISPLAY" \
             "is set). It is built in build-run/; start build-run/vantrell on a desktop." >&2
        exit 1
    fi
    exec ./build-run/vantrell
    ;;
test)
    install_packages "${build_packages[@]}" "${test_packages[@]}"
    build_test
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$jobs"
    ;;
check)
    install_packages "${build_packages[@]}" "${test_packages[@]}" "${check_packages[@]}"
    check
    ;;
package)
    # Debian's own build, hardened and with the whole test suite; the package lands beside the
    # source folder, as dpkg-buildpackage puts it.
    install_packages "${package_packages[@]}"
    if ! dpkg-checkbuilddeps >/dev/null 2>&1; then
        sudo=()
        [ "$(id -u)" -ne 0 ] && sudo=(sudo)
        "${sudo[@]}" apt-get update
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get build-dep -y --no-install-recommends ./
    fi
    DEB_BUILD_OPTIONS="parallel=$jobs" dpkg-buildpackage -b -us -uc
    version=$(dpkg-parsechangelog -S Version)
    lintian --pedantic --fail-on error,warning "../vantrell_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes"
    echo "built ../vantrell_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
    ;;
bench)
    install_packages "${build_packages[@]}" "${bench_packages[@]}"
    # Timed as shipped: an optimised build of its own, beside the everyday one.
    cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DVANTRELL_BENCHMARKS=ON
    cmake --build build-bench --parallel "$jobs"
    ./build-bench/bench/bench_cardbatch
    ./build-bench/bench/bench_numberspage
    xvfb-run -a -s "-screen 0 1920x1080x24" ./build-bench/bench/bench_callerframe
    xvfb-run -a -s "-screen 0 1366x768x24" ./build-bench/bench/bench_startup
    ;;
packages)
    case "${2:-all}" in
    run) install_packages "${build_packages[@]}" "${run_packages[@]}" ;;
    test) install_packages "${build_packages[@]}" "${test_packages[@]}" ;;
    check) install_packages "${build_packages[@]}" "${test_packages[@]}" "${check_packages[@]}" ;;
    package) install_packages "${package_packages[@]}" ;;
    bench) install_packages "${build_packages[@]}" "${bench_packages[@]}" ;;
    all) install_packages "${build_packages[@]}" "${run_packages[@]}" "${test_packages[@]}" \
             "${check_packages[@]}" "${package_packages[@]}" "${bench_packages[@]}" ;;
    *) echo "usage: $0 packages [run|test|check|package|bench]" >&2; exit 2 ;;
    esac
    ;;
*)
    echo "usage: $0 [run|test|check|package|bench|packages [PURPOSE]]" >&2
    exit 2
    ;;
esac
