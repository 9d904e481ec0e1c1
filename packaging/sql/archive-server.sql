-- Varnoket's results archive on the lab's PostgreSQL server.
--
-- Run once by the lab administrator, as a superuser or the owner of the
-- database, in the database the PCs are pointed at (README, "The archive on
-- the lab's server"):
--
--   psql -v ON_ERROR_STOP=1 -d lab -f /usr/share/varnoket/sql/archive-server.sql
--
-- Running it again changes nothing that is there. It makes:
--   archive_record     every PC's records, exactly as each PC chained them
--   varnoket_operator  a role without login that may add records and read
--                      them, nothing else; each operator's own login role is
--                      made a member of it
-- and triggers that refuse to change or delete a record, whoever asks.

BEGIN;
-- "Already there" is no news when it is run again.
SET LOCAL client_min_messages = warning;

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
-- data. Data that is not JSON (never written by the program) is taken as text
-- rather than refused, so that forwarding never stops at it.
CREATE OR REPLACE FUNCTION public.varnoket_words(operator text, sample text, station text, os_user text,
                                                 kind text, port text, wavelength text, data text)
    RETURNS tsvector LANGUAGE plpgsql IMMUTABLE PARALLEL SAFE AS $$
DECLARE
    words tsvector := to_tsvector('public.varnoket_words',
                                  concat_ws(' ', operator, sample, station, os_user, kind, port, wavelength));
BEGIN
    RETURN words || jsonb_to_tsvector('public.varnoket_words', data::jsonb, '["string", "numeric"]');
EXCEPTION WHEN invalid_text_representation THEN
    RETURN words || to_tsvector('public.varnoket_words', data);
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
    search TSVECTOR GENERATED ALWAYS AS
        (public.varnoket_words(operator, sample, station, os_user, kind, port, wavelength, data)) STORED,
    UNIQUE (chain, seq)
);

-- History: newest first (ties in the order of arrival), by mode, by how the
-- operator, sample or station begins whatever the letter case, by result set,
-- and by words.
CREATE INDEX IF NOT EXISTS archive_record_time ON public.archive_record (time_utc, position);
CREATE INDEX IF NOT EXISTS archive_record_mode ON public.archive_record (mode, time_utc, position);
CREATE INDEX IF NOT EXISTS archive_record_operator ON public.archive_record (lower(operator) text_pattern_ops);
CREATE INDEX IF NOT EXISTS archive_record_sample ON public.archive_record (lower(sample) text_pattern_ops);
CREATE INDEX IF NOT EXISTS archive_record_station ON public.archive_record (lower(station) text_pattern_ops);
CREATE INDEX IF NOT EXISTS archive_record_result_set ON public.archive_record (result_set);
CREATE INDEX IF NOT EXISTS archive_record_search ON public.archive_record USING gin (search);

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
DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'varnoket_operator') THEN
        CREATE ROLE varnoket_operator NOLOGIN;
    END IF;
END $$;
REVOKE ALL ON public.archive_record FROM PUBLIC;
REVOKE ALL ON public.archive_record FROM varnoket_operator;
GRANT USAGE ON SCHEMA public TO varnoket_operator;
GRANT SELECT ON public.archive_record TO varnoket_operator;
GRANT INSERT (id, chain, seq, station, time_utc, os_user, operator, mode, wavelength, program_version, port,
              kind, result_set, sample, data, prev_hash, hash)
    ON public.archive_record TO varnoket_operator;

COMMIT;
