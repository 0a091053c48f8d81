-- SPDX-License-Identifier: GPL-3.0-or-later
-- The class journal on a PostgreSQL server: its schema, roles and rights (doc/journal-server.md).
-- Run it as a superuser, connected to the journal's database:
--   psql -v ON_ERROR_STOP=1 -d volnetika -f journal-server.sql
-- It may be run again (after an update of the program): it keeps every record and sets the rights
-- anew. Roles belong to the whole server: every database of the journal on one server shares them.
--
-- Who may do what:
--   volnetika_owner    owns the schema, the table and the function; nobody logs in as it.
--   volnetika_pupil    the pupils' computers: may only add records through volnetika.add_record();
--                      it can neither read, change, delete nor insert records directly.
--   volnetika_teacher  the teachers: may read and delete records.
-- Logins are made by the administrator and given one of the two roles (see the page).

BEGIN;

DO $roles$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = 'volnetika_owner') THEN
        CREATE ROLE volnetika_owner NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = 'volnetika_pupil') THEN
        CREATE ROLE volnetika_pupil NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = 'volnetika_teacher') THEN
        CREATE ROLE volnetika_teacher NOLOGIN;
    END IF;
    -- Only the journal's roles reach this database, and none of them makes temporary tables.
    EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', current_database());
    EXECUTE format('GRANT CONNECT ON DATABASE %I TO volnetika_pupil, volnetika_teacher', current_database());
END
$roles$;

CREATE SCHEMA IF NOT EXISTS volnetika AUTHORIZATION volnetika_owner;
ALTER SCHEMA volnetika OWNER TO volnetika_owner;
-- Nobody but the owner creates anything in the public schema (PostgreSQL 15's default, also
-- for a database made by an older version).
REVOKE CREATE ON SCHEMA public FROM PUBLIC;

-- One record for each judged piece of a pupil's work, as the program's own files keep it.
CREATE TABLE IF NOT EXISTS volnetika.records (
    uid         text PRIMARY KEY CHECK (length(uid) BETWEEN 1 AND 100),  -- a pass's id (a UUID)
    recorded_at timestamptz NOT NULL,
    computer    text NOT NULL CHECK (length(computer) <= 255),
    pupil       text NOT NULL CHECK (length(pupil) <= 200),
    work        text NOT NULL CHECK (length(work) BETWEEN 1 AND 64),
    mark        integer CHECK (mark BETWEEN -1000000 AND 1000000),
    passed      boolean,
    details     text NOT NULL DEFAULT '' CHECK (length(details) <= 100000),
    -- Which login sent the record, and when the server took it: for the administrator.
    sent_by     name NOT NULL DEFAULT session_user,
    received_at timestamptz NOT NULL DEFAULT now()
);
CREATE INDEX IF NOT EXISTS records_time ON volnetika.records (recorded_at);
ALTER TABLE volnetika.records OWNER TO volnetika_owner;

-- The one way a pupil's computer writes: adds a record, or replaces the record of the same id
-- (a later check of the same pass) when the new one is not older and comes from the same
-- computer; an older version or another computer's changes nothing. A record that is sent
-- twice (the answer to the first sending was lost) is stored once.
-- SECURITY DEFINER: it runs with the owner's rights, with a search path of its own that no
-- caller can change.
CREATE OR REPLACE FUNCTION volnetika.add_record(
    p_uid text, p_recorded_at timestamptz, p_computer text, p_pupil text, p_work text,
    p_mark integer, p_passed boolean, p_details text)
RETURNS void
LANGUAGE sql
SECURITY DEFINER
SET search_path = pg_catalog, pg_temp
AS $add$
    INSERT INTO volnetika.records AS r (uid, recorded_at, computer, pupil, work, mark, passed, details)
    VALUES ($1, $2, $3, $4, $5, $6, $7, coalesce($8, ''))
    ON CONFLICT (uid) DO UPDATE
        SET recorded_at = excluded.recorded_at, pupil = excluded.pupil, work = excluded.work,
            mark = excluded.mark, passed = excluded.passed, details = excluded.details,
            sent_by = session_user, received_at = now()
        WHERE excluded.recorded_at >= r.recorded_at AND excluded.computer = r.computer;
$add$;
ALTER FUNCTION volnetika.add_record(text, timestamptz, text, text, text, integer, boolean, text)
    OWNER TO volnetika_owner;

-- The rights, set anew on every run.
REVOKE ALL ON SCHEMA volnetika FROM PUBLIC, volnetika_pupil, volnetika_teacher;
REVOKE ALL ON volnetika.records FROM PUBLIC, volnetika_pupil, volnetika_teacher;
REVOKE ALL ON FUNCTION volnetika.add_record(text, timestamptz, text, text, text, integer, boolean, text)
    FROM PUBLIC, volnetika_pupil, volnetika_teacher;
GRANT USAGE ON SCHEMA volnetika TO volnetika_pupil, volnetika_teacher;
GRANT EXECUTE ON FUNCTION volnetika.add_record(text, timestamptz, text, text, text, integer, boolean, text)
    TO volnetika_pupil;
GRANT SELECT, DELETE ON volnetika.records TO volnetika_teacher;

COMMIT;
