#!/usr/bin/env bash
# Fails when a folder of src/ includes one that comes after it in the layout's order.
set -euo pipefail
exec python3 "$(dirname "$0")/check_includes.py"
