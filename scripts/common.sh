# Shared by the scripts beside it: moves to the project's root and offers the steps they are made of.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '==> %s\n' "$*" >&2; }

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_debian_packages() {
    local package missing=()
    for package in $(grep -Ev '^(#|$)' scripts/packages.txt); do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    command -v npm >/dev/null || missing+=(npm)
    [ ${#missing[@]} -gt 0 ] || return 0
    say "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_art_packages() {
    cmp -s package-lock.json node_modules/.installed && return 0
    say "Installing the icon set and the typeface"
    npm ci --ignore-scripts --no-audit --no-fund
    cp package-lock.json node_modules/.installed
}

install_missing() {
    install_debian_packages
    install_art_packages
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building $preset"
    # Configured each time, so that a build folder made before a preset changed takes the preset's settings.
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

cpp_sources() {
    find src tools tests benchmarks fuzz -name '*.cpp' -o -name '*.h'
}
