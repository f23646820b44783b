# Starts a private PulseAudio daemon with a null output and a microphone that
# hears that output; Qt then finds one output and one input. Sourced by test.sh.
start_test_audio() {
  if ! command -v pulseaudio >/dev/null; then return 0; fi
  QV_AUDIO_DIR="$(mktemp -d)"
  chmod 700 "$QV_AUDIO_DIR"
  export XDG_RUNTIME_DIR="$QV_AUDIO_DIR"
  export PULSE_RUNTIME_PATH="$QV_AUDIO_DIR/pulse"
  export PULSE_SERVER="unix:$QV_AUDIO_DIR/pulse/native"
  export HOME_SAVED="$HOME"
  pulseaudio -D -n --exit-idle-time=-1 --log-target=file:"$QV_AUDIO_DIR/pulse.log" \
    --load=module-native-protocol-unix --load="module-null-sink sink_name=qvnull" \
    >/dev/null 2>&1 || { echo "note: no private sound server; audio tests run without one"; return 0; }
  for _ in $(seq 1 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
  pactl load-module module-remap-source master=qvnull.monitor source_name=qvmic >/dev/null 2>&1 || true
  pactl set-default-sink qvnull >/dev/null 2>&1 || true
  pactl set-default-source qvmic >/dev/null 2>&1 || true
  export QV_TEST_AUDIO=1
}
stop_test_audio() {
  if [ -n "${QV_AUDIO_DIR:-}" ]; then
    pulseaudio --kill >/dev/null 2>&1 || true
    rm -rf "$QV_AUDIO_DIR"
  fi
}
