#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command against a throwaway PostgreSQL cluster (pg_virtualenv, from postgresql-common)
# that speaks TLS only with a certificate of a throwaway CA, as a school's server would:
#   with_postgres.sh <command> [arguments]
# The command finds the cluster in PGHOST, PGPORT, PGUSER, PGPASSWORD (a superuser) and
# PGVERSION, the CA's certificate in VOLNETIKA_TEST_CA and another CA's, which the server's
# certificate does not come from, in VOLNETIKA_TEST_OTHER_CA. Works as root and as a user.
set -eu
command -v pg_virtualenv >/dev/null || { echo "with_postgres.sh: pg_virtualenv is missing (scripts/setup.sh installs postgresql-common)" >&2; exit 1; }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
certificate() {  # name, subject, signed by (a CA's name; none: self-signed)
  if [ -z "${3:-}" ]; then
    openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "$2" -keyout "$dir/$1.key" -out "$dir/$1.pem" 2>/dev/null
  else
    openssl req -newkey rsa:2048 -nodes -subj "$2" -keyout "$dir/$1.key" -out "$dir/$1.csr" 2>/dev/null
    printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\n' >"$dir/$1.ext"
    openssl x509 -req -days 2 -in "$dir/$1.csr" -CA "$dir/$3.pem" -CAkey "$dir/$3.key" -CAcreateserial \
      -extfile "$dir/$1.ext" -out "$dir/$1.pem" 2>/dev/null
  fi
}
certificate ca "/CN=Test school CA"
certificate other-ca "/CN=Some other CA"
certificate server "/CN=localhost" ca
# The server reads its key as the cluster's owner: postgres when run as root.
chmod 755 "$dir"
chmod 600 "$dir/server.key"
[ "$(id -u)" -eq 0 ] && chown postgres "$dir/server.key"
export VOLNETIKA_TEST_CA="$dir/ca.pem" VOLNETIKA_TEST_OTHER_CA="$dir/other-ca.pem"
# pg_createcluster leaves ssl off whatever it is given; the cluster takes it on reload.
pg_virtualenv -t -o "ssl_cert_file=$dir/server.pem" -o "ssl_key_file=$dir/server.key" sh -c '
  psql -q -c "ALTER SYSTEM SET ssl = on" -c "SELECT pg_reload_conf()" >/dev/null
  tries=0
  until psql -q "sslmode=verify-full sslrootcert=$VOLNETIKA_TEST_CA" -c "SELECT 1" >/dev/null 2>&1; do
    tries=$((tries + 1)); [ $tries -lt 50 ] || { echo "with_postgres.sh: the cluster does not speak TLS" >&2; exit 1; }
    sleep 0.1
  done
  exec "$@"' with_postgres "$@"
