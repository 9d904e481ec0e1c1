-- SPDX-License-Identifier: GPL-3.0-or-later
-- Varnoket's results archive on the lab's PostgreSQL server.
--
-- Run by the lab administrator, as a superuser or the owner of the database,
-- in the database the PCs are pointed at (README, "The archive on the lab's
-- server"):
--
--   psql -v ON_ERROR_STOP=1 -d lab -f /usr/share/varnoket/sql/archive-server.sql
--
-- Running it again changes nothing that is there; run on a server made by an
-- earlier version of this file, it brings it up to this one in place, keeping
-- every record. It makes:
--   archive_record     every PC's records, exactly as each PC chained them,
--                      with the login that inserted each (inserted_by)
--   archive_chain      each chain's station and the login that may extend it
--   varnoket_operator  a role without login that may add records and read
--                      them, nothing else; each operator's own login role is
--                      made a member of it
-- and triggers that refuse to change or delete a record, whoever asks, and
-- refuse a record that does not continue its chain as its owner left it.
--
-- The server trusts no client: a record goes in only when its hash is the
-- SHA-256 of its canonical bytes (computed here), it is its chain's next (seq
-- and prev_hash) and the login inserting it began that chain.

BEGIN;
-- "Already there" is no news when it is run again.
SET LOCAL client_min_messages = warning;

-- The hash is taken over UTF-8 bytes; another encoding would store other bytes.
DO $$
BEGIN
    IF pg_encoding_to_char((SELECT encoding FROM pg_database WHERE datname = current_database())) <> 'UTF8' THEN
        RAISE EXCEPTION 'the database % is not UTF8 (it is %): the archive needs a UTF8 database, made with '
                        'createdb -E UTF8 -T template0 %', current_database(),
                        pg_encoding_to_char((SELECT encoding FROM pg_database WHERE datname = current_database())),
                        current_database()
            USING ERRCODE = 'invalid_parameter_value';
    END IF;
END $$;

-- The operators' role (the grants come at the end, once everything is there).
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'varnoket_operator') THEN
        CREATE ROLE varnoket_operator NOLOGIN;
    END IF;
END $$;

-- Free-text search finds words by how they begin, in any letter case, with or
-- without accents, as on the PC.
CREATE EXTENSION IF NOT EXISTS unaccent WITH SCHEMA public;
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_ts_config WHERE cfgname = 'varnoket_words'
                   AND cfgnamespace = 'public'::regnamespace) THEN
        CREATE TEXT SEARCH CONFIGURATION public.varnoket_words (COPY = pg_catalog.simple);
        ALTER TEXT SEARCH CONFIGURATION public.varnoket_words
            ALTER MAPPING FOR word, hword, hword_part WITH public.unaccent, pg_catalog.simple;
    END IF;
END $$;

-- The words of a record: its texts, and the values (not the keys) of its
-- data. Data that JSON does not take (not JSON, a \u0000, too many words) is
-- taken as text, or left unsearched, rather than refused: the search index
-- never stops a record going in. The insert check stores them with the
-- record; a block that catches an error costs little when none comes.
CREATE OR REPLACE FUNCTION public.varnoket_words(operator text, sample text, station text, os_user text,
                                                 kind text, port text, wavelength text, data text)
    RETURNS tsvector LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    texts text := concat_ws(' ', operator, sample, station, os_user, kind, port, wavelength);
BEGIN
    BEGIN
        RETURN to_tsvector('public.varnoket_words', texts)
               || jsonb_to_tsvector('public.varnoket_words', data::jsonb, '["string", "numeric"]');
    EXCEPTION WHEN OTHERS THEN
        NULL;
    END;
    BEGIN
        RETURN to_tsvector('public.varnoket_words', concat_ws(' ', texts, data));
    EXCEPTION WHEN OTHERS THEN
        NULL;
    END;
    BEGIN
        RETURN to_tsvector('public.varnoket_words', texts);
    EXCEPTION WHEN OTHERS THEN
        RETURN ''::tsvector;
    END;
END $$;

-- The columns and their meaning are those of the PC's archive. Texts are kept
-- byte for byte (verification hashes what is stored); time_utc sorts by its
-- bytes, which is the order of time.
CREATE TABLE IF NOT EXISTS public.archive_record (
    id TEXT NOT NULL PRIMARY KEY,
    chain TEXT NOT NULL,
    seq BIGINT NOT NULL,
    station TEXT NOT NULL,
    time_utc TEXT COLLATE "C" NOT NULL,
    os_user TEXT NOT NULL,
    operator TEXT NOT NULL,
    mode INTEGER NOT NULL,
    wavelength TEXT NOT NULL,
    program_version TEXT NOT NULL,
    port TEXT NOT NULL,
    kind TEXT NOT NULL,
    result_set TEXT NOT NULL,
    sample TEXT NOT NULL,
    data TEXT NOT NULL,
    prev_hash TEXT NOT NULL,
    hash TEXT NOT NULL,
    -- The server's own: the order records arrived in, and when.
    position BIGINT GENERATED ALWAYS AS IDENTITY UNIQUE,
    received TIMESTAMPTZ NOT NULL DEFAULT now(),
    -- The record's words, set by the insert check.
    search TSVECTOR,
    UNIQUE (chain, seq)
);

-- History: newest first (ties in the order of arrival), by mode, by how the
-- operator, sample or station begins whatever the letter case of A to Z (the
-- very expression History's reads filter by, so the planner knows how many
-- records each filter leaves), by operator and sample and mode together, by
-- result set, and by words. The indexes by lower() that came before are
-- replaced.
DROP INDEX IF EXISTS public.archive_record_operator;
DROP INDEX IF EXISTS public.archive_record_sample;
DROP INDEX IF EXISTS public.archive_record_station;
CREATE INDEX IF NOT EXISTS archive_record_time ON public.archive_record (time_utc, position);
CREATE INDEX IF NOT EXISTS archive_record_mode ON public.archive_record (mode, time_utc, position);
CREATE INDEX IF NOT EXISTS archive_record_by_operator ON public.archive_record
    (translate(operator, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz') text_pattern_ops,
     translate(sample, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz') text_pattern_ops, mode);
CREATE INDEX IF NOT EXISTS archive_record_by_sample ON public.archive_record
    (translate(sample, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz') text_pattern_ops);
CREATE INDEX IF NOT EXISTS archive_record_by_station ON public.archive_record
    (translate(station, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz') text_pattern_ops);
CREATE INDEX IF NOT EXISTS archive_record_result_set ON public.archive_record (result_set);
CREATE INDEX IF NOT EXISTS archive_record_search ON public.archive_record USING gin (search);
-- The result sets that hold a signature: History's state of signing, read a page at a time.
CREATE INDEX IF NOT EXISTS archive_record_signature ON public.archive_record (result_set)
    WHERE kind = 'signature';

-- Who inserted each record: set by the server from the login, never by the
-- client. Rows that were there before this column came have none.
ALTER TABLE public.archive_record ADD COLUMN IF NOT EXISTS inserted_by TEXT;

-- The words were once computed by the column itself, at the cost of reading
-- and planning its expression again for every insert; the check sets them now.
ALTER TABLE public.archive_record ALTER COLUMN search DROP EXPRESSION IF EXISTS;

-- Each chain the server holds: the station of its first record, and the
-- login that began it, the only one that may extend it (none: nobody may,
-- until the administrator names one). Where it ends is its records' own.
CREATE TABLE IF NOT EXISTS public.archive_chain (
    chain TEXT NOT NULL PRIMARY KEY,
    station TEXT NOT NULL,
    owner TEXT
);

-- No record goes in while the chains are taken from those already there.
LOCK TABLE public.archive_record IN SHARE ROW EXCLUSIVE MODE;

-- Chains that were there before this table came: their owner is the login
-- named like the operating-system user of all their records, when that login
-- is an operator; else none (fail closed).
INSERT INTO public.archive_chain (chain, station, owner)
SELECT c.chain, first.station,
       (SELECT r.rolname FROM pg_roles r
        WHERE c.users = 1 AND r.rolname = first.os_user AND r.rolcanlogin
          AND pg_has_role(r.oid, 'varnoket_operator', 'MEMBER'))
FROM (SELECT chain, min(seq) AS first_seq, count(DISTINCT os_user) AS users
      FROM public.archive_record GROUP BY chain) c
JOIN public.archive_record first ON first.chain = c.chain AND first.seq = c.first_seq
ON CONFLICT (chain) DO NOTHING;

-- A record goes in only as its chain's next, by the login that began it, with
-- the hash of what it holds. The chain's row is locked for the insert, so that
-- inserts into one chain wait for each other; its end is read from its
-- records (those of the same statement included), through (chain, seq). Runs as the table's owner (the
-- operators may not write archive_chain), with a search path of its own.
CREATE OR REPLACE FUNCTION public.archive_record_check() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
DECLARE
    login text := session_user;
    held public.archive_chain%ROWTYPE;
    hashed text;
    last_seq bigint := 0;
    last_hash text := repeat('0', 64);
BEGIN
    NEW.inserted_by := login;
    -- The bytes the PC hashed: each column but the hash as <name> SP <byte
    -- length> ":" <UTF-8 bytes> LF, after a line naming the format. The
    -- database is UTF8, so a text's octet_length is that of its UTF-8 bytes.
    hashed := encode(sha256(convert_to(concat(
        E'varnoket-archive-record 1\nid ', octet_length(NEW.id), ':', NEW.id,
        E'\nchain ', octet_length(NEW.chain), ':', NEW.chain,
        E'\nseq ', octet_length(NEW.seq::text), ':', NEW.seq::text,
        E'\nstation ', octet_length(NEW.station), ':', NEW.station,
        E'\ntime_utc ', octet_length(NEW.time_utc), ':', NEW.time_utc,
        E'\nos_user ', octet_length(NEW.os_user), ':', NEW.os_user,
        E'\noperator ', octet_length(NEW.operator), ':', NEW.operator,
        E'\nmode ', octet_length(NEW.mode::text), ':', NEW.mode::text,
        E'\nwavelength ', octet_length(NEW.wavelength), ':', NEW.wavelength,
        E'\nprogram_version ', octet_length(NEW.program_version), ':', NEW.program_version,
        E'\nport ', octet_length(NEW.port), ':', NEW.port,
        E'\nkind ', octet_length(NEW.kind), ':', NEW.kind,
        E'\nresult_set ', octet_length(NEW.result_set), ':', NEW.result_set,
        E'\nsample ', octet_length(NEW.sample), ':', NEW.sample,
        E'\ndata ', octet_length(NEW.data), ':', NEW.data,
        E'\nprev_hash ', octet_length(NEW.prev_hash), ':', NEW.prev_hash, E'\n'), 'UTF8')), 'hex');
    IF NEW.hash IS DISTINCT FROM hashed THEN
        RAISE EXCEPTION 'record % of chain % does not hold what its hash says: its hash is %, what it holds '
                        'hashes to %', NEW.seq, NEW.chain, NEW.hash, hashed
            USING ERRCODE = 'VK001';
    END IF;
    -- The chain's row is locked only when it is this login's: another login's
    -- chain is refused without locking it, so an insert so refused and left
    -- open holds up nothing of the owner's.
    SELECT * INTO held FROM public.archive_chain WHERE chain = NEW.chain AND owner = login FOR UPDATE;
    IF NOT FOUND THEN
        SELECT * INTO held FROM public.archive_chain WHERE chain = NEW.chain;
    END IF;
    IF NOT FOUND THEN
        IF NEW.seq <> 1 OR NEW.prev_hash <> repeat('0', 64) OR NEW.chain <> NEW.id THEN
            RAISE EXCEPTION 'record % of chain % does not begin a chain, and the server holds none of it (a '
                            'chain begins with record 1, named after it, after 64 zeros)', NEW.seq, NEW.chain
                USING ERRCODE = 'VK002';
        END IF;
        INSERT INTO public.archive_chain (chain, station, owner)
            VALUES (NEW.chain, NEW.station, login) ON CONFLICT (chain) DO NOTHING;
        IF FOUND THEN
            NEW.search := public.varnoket_words(NEW.operator, NEW.sample, NEW.station, NEW.os_user, NEW.kind,
                                                NEW.port, NEW.wavelength, NEW.data);
            RETURN NEW;
        END IF;
        -- Begun by another insert meanwhile: it holds the chain now.
        SELECT * INTO held FROM public.archive_chain WHERE chain = NEW.chain FOR UPDATE;
    END IF;
    IF held.owner IS NULL THEN
        RAISE EXCEPTION 'chain % belongs to no login: its administrator names the one that may extend it',
                        NEW.chain
            USING ERRCODE = 'VK003';
    END IF;
    IF held.owner <> login THEN
        RAISE EXCEPTION 'chain % belongs to login %', NEW.chain, held.owner
            USING ERRCODE = 'VK003';
    END IF;
    IF NEW.station <> held.station THEN
        RAISE EXCEPTION 'record % of chain % is of station %, the chain of station %', NEW.seq, NEW.chain,
                        NEW.station, held.station
            USING ERRCODE = 'VK004';
    END IF;
    SELECT r.seq, r.hash INTO last_seq, last_hash FROM public.archive_record r
        WHERE r.chain = NEW.chain ORDER BY r.seq DESC LIMIT 1;
    IF NEW.seq <> last_seq + 1 THEN
        RAISE EXCEPTION 'record % of chain % is not the chain''s next (the server holds it up to %)', NEW.seq,
                        NEW.chain, last_seq
            USING ERRCODE = 'VK002';
    END IF;
    IF NEW.prev_hash <> last_hash THEN
        RAISE EXCEPTION 'record % of chain % does not follow the chain''s record %: it names the hash % before '
                        'it, the server holds %', NEW.seq, NEW.chain, last_seq, NEW.prev_hash, last_hash
            USING ERRCODE = 'VK002';
    END IF;
    NEW.search := public.varnoket_words(NEW.operator, NEW.sample, NEW.station, NEW.os_user, NEW.kind, NEW.port,
                                        NEW.wavelength, NEW.data);
    RETURN NEW;
END $$;
REVOKE ALL ON FUNCTION public.archive_record_check() FROM PUBLIC;
DROP TRIGGER IF EXISTS archive_record_check ON public.archive_record;
CREATE TRIGGER archive_record_check BEFORE INSERT ON public.archive_record
    FOR EACH ROW EXECUTE FUNCTION public.archive_record_check();

-- Records are never changed or deleted, not even by their owner by mistake.
CREATE OR REPLACE FUNCTION public.archive_record_refuse() RETURNS trigger LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'archive records are never %',
        CASE TG_OP WHEN 'UPDATE' THEN 'changed' ELSE 'deleted' END
        USING ERRCODE = 'insufficient_privilege';
END $$;
DROP TRIGGER IF EXISTS archive_record_no_change ON public.archive_record;
CREATE TRIGGER archive_record_no_change BEFORE UPDATE OR DELETE ON public.archive_record
    FOR EACH ROW EXECUTE FUNCTION public.archive_record_refuse();
DROP TRIGGER IF EXISTS archive_record_no_truncate ON public.archive_record;
CREATE TRIGGER archive_record_no_truncate BEFORE TRUNCATE ON public.archive_record
    FOR EACH STATEMENT EXECUTE FUNCTION public.archive_record_refuse();

-- The operators: add a record (the record's own columns only) and read them.
REVOKE ALL ON public.archive_record FROM PUBLIC;
REVOKE ALL ON public.archive_record FROM varnoket_operator;
REVOKE ALL ON public.archive_chain FROM PUBLIC;
REVOKE ALL ON public.archive_chain FROM varnoket_operator;
GRANT USAGE ON SCHEMA public TO varnoket_operator;
GRANT SELECT ON public.archive_record TO varnoket_operator;
GRANT SELECT ON public.archive_chain TO varnoket_operator;
GRANT INSERT (id, chain, seq, station, time_utc, os_user, operator, mode, wavelength, program_version, port,
              kind, result_set, sample, data, prev_hash, hash)
    ON public.archive_record TO varnoket_operator;

-- The logins whose open, idle transactions have inserted into the archive:
-- what holds up a PC whose next record's place they took. Runs as the
-- administrator, who sees every session's state.
CREATE OR REPLACE FUNCTION public.archive_record_holders() RETURNS text
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp AS $$
    SELECT string_agg(DISTINCT a.usename::text, ', ')
    FROM pg_locks l JOIN pg_stat_activity a ON a.pid = l.pid
    WHERE l.relation = 'public.archive_record'::regclass AND l.mode = 'RowExclusiveLock'
      AND a.pid <> pg_backend_pid() AND a.state LIKE 'idle in transaction%'
$$;
REVOKE ALL ON FUNCTION public.archive_record_holders() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION public.archive_record_holders() TO varnoket_operator;

-- A transaction left open does not hold the records after it for long: every
-- session in this database ends one that waits more than a minute.
DO $$
BEGIN
    EXECUTE format('ALTER DATABASE %I SET idle_in_transaction_session_timeout = %L', current_database(), '60s');
END $$;

COMMIT;
