#!/usr/bin/env bash
# Usage: bash tools/race_load.sh CLIENTS SECONDS [--redis]
# Starts a race server on a free loopback port (with --redis, a Redis of its
# own first, and the server on it), then CLIENTS light racers that replay
# fights the bot recorded, for SECONDS (races under way then run to their
# end), and prints one line:
#   races R, clients C, messages M, lost L, relay p50 X ms p99 Y ms, verified V of W, server peak RSS Z MB
# Exits 0 only when nothing was lost and every finished race was verified.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 2 ] || { echo "usage: bash tools/race_load.sh CLIENTS SECONDS [--redis]" >&2; exit 2; }
clients=$1 seconds=$2 redis=${3:-}
bash tools/install_deps.sh >&2
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target swipebrawl-server swipebrawl-race-load >&2
bin=build/default/app
work=$(mktemp -d)
server_pid="" redis_pid=""
cleanup() {
  [ -n "$server_pid" ] && kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null
  [ -n "$redis_pid" ] && kill "$redis_pid" 2>/dev/null && wait "$redis_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

server_args=(--port 0 --seed 7)
if [ "$redis" = "--redis" ]; then
  redis_port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  redis-server --port "$redis_port" --bind 127.0.0.1 --save '' --appendonly no --daemonize no --dir "$work" \
    >"$work/redis.log" 2>&1 &
  redis_pid=$!
  for _ in $(seq 100); do
    redis-cli -p "$redis_port" ping 2>/dev/null | grep -q PONG && break
    sleep 0.1
  done
  server_args+=(--redis "127.0.0.1:$redis_port")
elif [ -n "$redis" ]; then
  echo "usage: bash tools/race_load.sh CLIENTS SECONDS [--redis]" >&2; exit 2
fi

"$bin/swipebrawl-server" "${server_args[@]}" >"$work/server.log" 2>&1 &
server_pid=$!
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/^swipebrawl-server: listening on ws:\/\/127.0.0.1:\([0-9]*\)$/\1/p' "$work/server.log")
  [ -n "$port" ] && break
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
[ -n "$port" ] || { echo "the race server did not start: $(tail -1 "$work/server.log")" >&2; exit 1; }

"$bin/swipebrawl-race-load" --port "$port" --clients "$clients" --seconds "$seconds" --seed 7 --server-pid "$server_pid"
