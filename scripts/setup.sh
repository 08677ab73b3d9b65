#!/usr/bin/env bash
# Installs what is missing (Debian 12 packages), then configures and builds Velmora.
# Usage: bash scripts/setup.sh [preset]     (preset: default, asan or clang)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"

packages=(
  cmake g++ make pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libglm-dev
  # The window front end: SDL2, OpenGL/GLES/EGL through glvnd, ImGui (which needs stb), libpng for
  # screenshots, the UI font, and Mesa's software renderer so screenshots and the smoke test run
  # without a GPU or X (SDL's off-screen driver draws through EGL).
  libsdl2-dev libimgui-dev libstb-dev libpng-dev
  libgl-dev libgles-dev libegl-dev libgl1-mesa-dri libegl-mesa0
  fonts-dejavu-core
)
# The clang build checks that the code is not tied to one compiler.
[ "$preset" = clang ] && packages+=(clang)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ "${#missing[@]}" -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -q
  "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

cmake --preset "$preset"
cmake --build --preset "$preset"
