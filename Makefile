# A thin front for the CMake presets. `make run` plays, `make test` checks everything.
#   ARGS="--screen bird"   options for `make run`, or for `make bench`
#   ZUP_ASSET_KEY=...      repacks the images with another key, which the build then remembers
#   ONLY=bird              limits `make lint` to the sources whose path holds that

FUZZ_SECONDS = 120
KEY = $(if $(ZUP_ASSET_KEY),-DZUP_ASSET_KEY=$(ZUP_ASSET_KEY))
SAME_KEY = -D$$(grep '^ZUP_ASSET_KEY:' build/CMakeCache.txt)
QUIET = --log-level=WARNING >/dev/null
CTEST = ctest --output-on-failure --no-tests=error -j $(shell nproc)
SOURCES = $(shell find src tools tests bench -name '*.cpp' -o -name '*.h')

.PHONY: all run test test-release test-sanitize build-tests build-sanitize soak fuzz bench lint format clean
.NOTPARALLEL:

all:
	@tools/setup.sh run
	@cmake --preset release $(KEY) $(QUIET)
	@cmake --build build --target zup zup-drive assets

run: all
	build/bin/zup $(ARGS)

build-tests:
	@tools/setup.sh run test
	@cmake --preset release -DZUP_TESTS=ON $(KEY) $(QUIET)
	@cmake --build build

test: test-release test-sanitize

test-release: build-tests
	$(CTEST) --test-dir build

build-sanitize: build-tests
	@cmake --preset sanitize $(SAME_KEY) $(QUIET)
	@cmake --build build/sanitize

test-sanitize: build-sanitize
	$(CTEST) --test-dir build/sanitize

# A million ticks of random input on every screen, under the sanitizers.
soak: build-sanitize
	ZUP_MONKEY_TICKS=1000000 $(CTEST) --test-dir build/sanitize -R SurvivesRandomInput

fuzz: build-tests
	@cmake --preset fuzz $(SAME_KEY) -DFUZZ_SECONDS=$(FUZZ_SECONDS) $(QUIET)
	@cmake --build build/fuzz --target tests/fuzz/all
	$(CTEST) --test-dir build/fuzz

bench: build-tests
	build/bin/zup-bench $(ARGS)

lint: build-tests
	@clang-format --dry-run --Werror $(SOURCES)
	@run-clang-tidy -quiet -p build $(ONLY) >build/lint.log 2>&1 || \
		{ grep -A3 'error:' build/lint.log || cat build/lint.log; exit 1; }

format:
	@tools/setup.sh run test
	clang-format -i $(SOURCES)

clean:
	rm -rf build
