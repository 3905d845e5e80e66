# Shared set-up of ./play and ./test: Debian packages, then configure and build.
# Sourced, not run; the caller sets `set -euo pipefail`.

REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

REQUIRED_PACKAGES=(
    cmake ninja-build g++
    libgtest-dev libgmock-dev libbenchmark-dev
    zlib1g-dev nlohmann-json3-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
    libcurl4-openssl-dev
    libbox2d-dev
    fonts-droid-fallback fonts-dejavu-core
    clang-14
)

missing_packages() {
    local package
    for package in "${REQUIRED_PACKAGES[@]}"; do
        if [[ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != "installed" ]]; then
            echo "$package"
        fi
    done
}

# Installs what is missing when run as root; otherwise says what to install and stops.
ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages)
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    if ((EUID == 0)); then
        echo "Installing missing packages: ${missing[*]}"
        apt-get update
        DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
    else
        echo "These Debian packages are needed but not installed: ${missing[*]}" >&2
        echo "Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

# build_tree FOLDER BUILD_TYPE [extra cmake arguments...]: configures and builds every target.
build_tree() {
    local folder="$REPO_ROOT/$1"
    local build_type="$2"
    shift 2
    cmake -S "$REPO_ROOT" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "$@"
    cmake --build "$folder"
}
