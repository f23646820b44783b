# Starts a private X display (Xvfb, 1920 x 1080) with a light window manager (openbox)
# for the window-manager tests, and exports its name as QV_TEST_DISPLAY. Sourced by
# test.sh; stop_test_desktop ends both. Every wait is bounded.
start_test_desktop() {
  if ! command -v Xvfb >/dev/null || ! command -v openbox >/dev/null; then
    echo "note: no Xvfb or openbox; the window-manager tests are skipped"
    return 0
  fi
  QV_DESKTOP_DIR="$(mktemp -d)"
  chmod 700 "$QV_DESKTOP_DIR"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$QV_DESKTOP_DIR/display" \
    >"$QV_DESKTOP_DIR/xvfb.log" 2>&1 &
  QV_XVFB_PID=$!
  for _ in $(seq 1 100); do [ -s "$QV_DESKTOP_DIR/display" ] && break; sleep 0.1; done
  if [ ! -s "$QV_DESKTOP_DIR/display" ]; then
    echo "note: the private X display did not start; the window-manager tests are skipped"
    stop_test_desktop
    return 0
  fi
  local display=":$(head -n 1 "$QV_DESKTOP_DIR/display")"
  # openbox runs its start-up command once it manages the screen.
  DISPLAY="$display" openbox --sm-disable --startup "touch $QV_DESKTOP_DIR/ready" \
    >"$QV_DESKTOP_DIR/openbox.log" 2>&1 &
  QV_OPENBOX_PID=$!
  for _ in $(seq 1 100); do [ -e "$QV_DESKTOP_DIR/ready" ] && break; sleep 0.1; done
  if [ ! -e "$QV_DESKTOP_DIR/ready" ]; then
    echo "note: openbox did not start; the window-manager tests are skipped"
    stop_test_desktop
    return 0
  fi
  export QV_TEST_DISPLAY="$display"
}
stop_test_desktop() {
  local pid
  for pid in "${QV_OPENBOX_PID:-}" "${QV_XVFB_PID:-}"; do
    [ -n "$pid" ] || continue
    kill "$pid" 2>/dev/null || true
    for _ in $(seq 1 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$pid" 2>/dev/null || true
  done
  QV_OPENBOX_PID= QV_XVFB_PID=
  unset QV_TEST_DISPLAY
  if [ -n "${QV_DESKTOP_DIR:-}" ]; then rm -rf "$QV_DESKTOP_DIR"; QV_DESKTOP_DIR=; fi
}
