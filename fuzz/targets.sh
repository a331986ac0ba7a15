# shellcheck shell=bash
# The fuzz targets, for fuzz/run and fuzz/campaign (sourced by both). A row:
#   target  seeds (folders under fuzz/, separated by ':')  dictionary under fuzz/ (- for none)  longest input
# Besides its seeds, a target reads fuzz/corpus/<target>/ when it is there:
# the minimised corpus that fuzz/campaign merges its finds into.
# shellcheck disable=SC2034
FUZZ_TARGETS=(
  "fuzz_schedule           corpus/args                    schedule.dict  256"
  "fuzz_schedule_winter    corpus/args                    schedule.dict  256"
  "fuzz_schedule_hostile   corpus/args                    schedule.dict  256"
  "fuzz_schedule_bigleague corpus/args-bigleague          schedule.dict  256"
  "fuzz_seasonc            ../seasons:corpus/seasonc-csv  seasonc.dict   16384"
  "fuzz_season_file        corpus/season-file:corpus/seasonc-csv  seasonc.dict  16384"
  "fuzz_import             corpus/import                  import.dict    16384"
  "fuzz_case_fold          corpus/case-fold               -              1024"
)

# fuzz_inputs TARGET SEEDS: the folders a target reads its inputs from, one a
# line: its seeds, then its merged corpus when there is one.
fuzz_inputs()
{
    local seed_dirs dir
    IFS=: read -ra seed_dirs <<<"$2"
    for dir in "${seed_dirs[@]}"; do
        echo "fuzz/$dir"
    done
    [ ! -d "fuzz/corpus/$1" ] || echo "fuzz/corpus/$1"
}
