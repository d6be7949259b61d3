#!/usr/bin/env bash
# Installs whatever the build and the tests need and is still missing.
# Idempotent: a machine that has everything installs nothing.
set -euo pipefail

# package  command-or-file that proves it is there
required=(
  "cmake /usr/bin/cmake"
  "ninja-build /usr/bin/ninja"
  "g++ /usr/bin/g++"
  "clang /usr/bin/clang++"
  "libclang-rt-14-dev /usr/lib/llvm-14/lib/clang/14.0.6/lib/linux/libclang_rt.fuzzer-x86_64.a"
  "googletest /usr/src/googletest/CMakeLists.txt"
  "libbenchmark-dev /usr/include/benchmark/benchmark.h"
  "g++-mingw-w64-x86-64 /usr/bin/x86_64-w64-mingw32-g++-posix"
  "g++-mingw-w64-i686 /usr/bin/i686-w64-mingw32-g++-posix"
  "wine64 /usr/lib/wine/wine64"
  "wine32:i386 /usr/lib/wine/wine"
  "fonts-wine /usr/share/wine/fonts/tahoma.ttf"
  "xvfb /usr/bin/Xvfb"
  # Two displays side by side for the wine tests: Xorg with dummy devices.
  "xserver-xorg-core /usr/bin/Xorg"
  "xserver-xorg-video-dummy /usr/lib/xorg/modules/drivers/dummy_drv.so"
  "xdotool /usr/bin/xdotool"
  "x11-utils /usr/bin/xdpyinfo"
  "imagemagick /usr/bin/import"
  "zip /usr/bin/zip"
  "unzip /usr/bin/unzip"
)

missing=()
for entry in "${required[@]}"; do
  package=${entry%% *}
  proof=${entry#* }
  [ -e "$proof" ] || missing+=("$package")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all tools present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -ne 0 ]; then
  echo "setup: missing packages (${missing[*]}); run as root or install them with apt-get" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
# The shipped program is 32-bit: Wine's 32-bit side comes from the i386
# architecture, which must be known before the package lists are read.
if [[ " ${missing[*]} " == *":i386 "* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
fi
apt-get update -q >/dev/null
native=() foreign=()
for package in "${missing[@]}"; do
  if [[ $package == *:i386 ]]; then foreign+=("$package"); else native+=("$package"); fi
done
# No recommends for the 32-bit side: they would pull in a 32-bit desktop that
# the program never uses.
if ! { [ ${#native[@]} -eq 0 ] || apt-get install -y -q "${native[@]}"; } >/tmp/vorlix-setup.log 2>&1 ||
   ! { [ ${#foreign[@]} -eq 0 ] || apt-get install -y -q --no-install-recommends "${foreign[@]}"; } >>/tmp/vorlix-setup.log 2>&1; then
  echo "setup: apt-get could not install ${missing[*]}; see /tmp/vorlix-setup.log" >&2
  exit 1
fi
for entry in "${required[@]}"; do
  proof=${entry#* }
  if [ ! -e "$proof" ]; then
    echo "setup: ${entry%% *} is still missing ($proof)" >&2
    exit 1
  fi
done
echo "setup: done"
