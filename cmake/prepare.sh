# Sourced by run.sh and test.sh: installs what this Debian machine lacks and
# configures the build trees. It leaves the caller's shell options alone;
# every function answers with its status.

KUTO_TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
KUTO_BUILD=$KUTO_TOP/build
KUTO_PACKAGES="cmake g++ clang libgtest-dev googletest libbenchmark-dev g++-mingw-w64-i686 wine wine32:i386 xvfb xauth fonts-liberation imagemagick xdotool"

kuto_missing() {
  local p missing=""
  for p in $KUTO_PACKAGES; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  echo "$missing"
}

kuto_install() {
  local missing
  missing=$(kuto_missing)
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" != 0 ]; then
    echo "Missing packages:$missing"
    echo "Run as root:  dpkg --add-architecture i386 && apt-get update && apt-get install -y $KUTO_PACKAGES"
    return 1
  fi
  echo "Installing the missing packages (about a minute):$missing"
  dpkg --add-architecture i386 &&
    apt-get update -q &&
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q $KUTO_PACKAGES
}

kuto_jobs() { nproc 2>/dev/null || echo 4; }

# Extra arguments go to cmake, e.g. -DKUTO_WERROR=ON.
kuto_configure_win() {
  cmake -S "$KUTO_TOP" -B "$KUTO_BUILD/win" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$KUTO_TOP/cmake/mingw-i686.cmake" "$@" >/dev/null
}

kuto_configure_native() {
  cmake -S "$KUTO_TOP" -B "$KUTO_BUILD/native" -DCMAKE_BUILD_TYPE=Debug -DKUTO_SANITIZE=ON "$@" >/dev/null
}

# The same virtual display for every Windows program of one run.
kuto_xvfb() { xvfb-run -a -s "-screen 0 1280x1024x24" "$@"; }
