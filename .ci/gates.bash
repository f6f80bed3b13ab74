# SPDX-FileCopyrightText: 2026 The Quandor authors
# SPDX-License-Identifier: MIT
# What every scripted gate of CI is made of, as the CMake gates are made of
# quandor_gate_control: a gate runs its command only once its controls have
# run that same command on a planted fault and seen it refused, failing and
# saying why; a gate without a control fails. Sourced by the steps in .ci/.
#   gate_control GATE REFUSAL COMMAND...   the command must fail, saying REFUSAL
#   gate GATE COMMAND...                   the command must pass; a failing
#                                          one ends the script, failing

gates_controlled=" "

gate_control() {
  local gate=$1 refusal=$2 out
  shift 2
  if out=$("$@" 2>&1) || ! grep -qF -- "$refusal" <<<"$out"; then
    printf '%s\n' "$out" >&2
    echo "$gate: control: a planted fault was not refused with \"$refusal\": $*" >&2
    exit 1
  fi
  gates_controlled+="$gate "
  echo "$gate: control: refused, as it must be: $refusal"
}

gate() {
  local gate=$1
  shift
  if [[ $gates_controlled != *" $gate "* ]]; then
    echo "$gate: no control of this gate was refused before it ran, so it proves nothing" >&2
    exit 1
  fi
  # The verdict is the command's own status, whatever the caller's set -e.
  local status=0
  "$@" || status=$?
  if ((status != 0)); then
    echo "$gate: FAILED (exit $status): $*" >&2
    exit 1
  fi
  echo "$gate: passed"
}
