#!/usr/bin/env bash
# Sets up a Debian 12 machine for Vantrell, builds it, then starts it ("run") or runs the
# whole test suite headless ("test").
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake ninja-build g++ qt6-base-dev libgl-dev poppler-utils xvfb xauth
          fonts-dejavu-core fonts-urw-base35 fontconfig)
# The caller's voice, with an offline one. Debian 12's speech headers include a QML header
# that only qt6-declarative-dev brings.
packages+=(qt6-speech-dev qt6-speech-flite-plugin qt6-declarative-dev)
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

# The test command builds with warnings as errors; a plain run keeps whatever build/ has.
options=()
[ "${1:-run}" = test ] && options+=(-DVANTRELL_WARNINGS_AS_ERRORS=ON)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}"
cmake --build build --parallel

case "${1:-run}" in
run)
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
        exec xvfb-run -a ./build/vantrell
    fi
    exec ./build/vantrell
    ;;
test)
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure --parallel "$(nproc)"
    ;;
*)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac
