# Sourced by the pipeline's build scripts: `need COMMAND PACKAGE` makes sure a
# tool is there, installing its Debian package as root, or says what to run.
need() {
  command -v "$1" >/dev/null 2>&1 && return 0
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$2"
  else
    echo "missing $1: run  sudo apt-get install -y $2" >&2
    exit 2
  fi
}
