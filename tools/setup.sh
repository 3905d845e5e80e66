# Shared set-up of ./play and ./test: Debian packages, then configure and build.
# Sourced, not run; the caller sets `set -euo pipefail`.
# CMAKE_BUILD_PARALLEL_LEVEL, when set, is the number of jobs the build and ctest run at once.

REPO_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"

# What the game needs to build and run, with every font it draws with (the packer packs them).
REQUIRED_PACKAGES=(
    cmake ninja-build g++
    libdeflate-dev nlohmann-json3-dev libsimdjson-dev
    libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev
    libcurl4-openssl-dev
    libbox2d-dev
    fonts-dejavu-core fonts-droid-fallback fonts-nanum
)

# What the tests, the benchmarks and the fuzz targets need on top.
TEST_PACKAGES=(
    libgtest-dev libgmock-dev libbenchmark-dev zlib1g-dev
    clang-14
)

# missing_packages PACKAGE...: prints the ones that are not installed, one a line.
missing_packages() {
    local -A installed=()
    local status package
    # One query for all of them: ./play --help on a built tree should answer at once.
    while read -r status package; do
        if [[ "$status" == "installed" ]]; then
            installed["$package"]=1
        fi
    done < <(dpkg-query -W -f='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null)
    for package in "$@"; do
        if [[ -z "${installed[$package]:-}" ]]; then
            echo "$package"
        fi
    done
}

# run_logged LOG COMMAND...: runs the command with its output in LOG; when it fails, prints LOG and stops.
run_logged() {
    local log="$1"
    shift
    if ! "$@" >>"$log" 2>&1; then
        cat "$log" >&2
        echo "Failed: $* (the output above is in $log)" >&2
        exit 1
    fi
}

# ensure_packages PACKAGE...: installs what is missing when run as root; otherwise says what to install and stops.
ensure_packages() {
    local missing
    mapfile -t missing < <(missing_packages "$@")
    if ((${#missing[@]} == 0)); then
        return 0
    fi
    if ((EUID == 0)); then
        echo "Installing missing packages: ${missing[*]}"
        local log
        log="$(mktemp)"
        run_logged "$log" apt-get update
        run_logged "$log" env DEBIAN_FRONTEND=noninteractive apt-get install -y "${missing[@]}"
        rm -f "$log"
    else
        echo "These Debian packages are needed but not installed: ${missing[*]}" >&2
        echo "Install them with:" >&2
        echo "  sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
}

# configure_tree FOLDER BUILD_TYPE [extra cmake arguments...]: configures quietly, starting the log
# FOLDER/build.log; a first build, which takes minutes, is announced.
configure_tree() {
    local folder="$REPO_ROOT/$1"
    local build_type="$2"
    shift 2
    if [[ ! -f "$folder/build.ninja" ]]; then
        echo "Building in $folder for the first time, $JOBS jobs at once (log: $folder/build.log)"
    fi
    mkdir -p "$folder"
    : >"$folder/build.log"
    run_logged "$folder/build.log" cmake -S "$REPO_ROOT" -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$build_type" "$@"
}

# build_targets FOLDER [TARGET...]: builds the targets (all without one) quietly, the log going on in
# FOLDER/build.log.
build_targets() {
    local folder="$REPO_ROOT/$1"
    shift
    local target_options=()
    if (($# > 0)); then
        target_options=(--target "$@")
    fi
    run_logged "$folder/build.log" cmake --build "$folder" --parallel "$JOBS" "${target_options[@]}"
}
