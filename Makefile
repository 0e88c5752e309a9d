# The two commands that set up a fresh Debian machine: `make run` and `make test`.
# Every program a target runs is named here: a fresh Debian has none of them.
PACKAGES := cmake g++ make build-essential dpkg-dev debhelper lintian file qt6-base-dev qt6-charts-dev libgl-dev libxcb1-dev libgtest-dev \
	libbenchmark-dev librsvg2-bin fonts-dejavu-core desktop-file-utils appstream qt6-translations-l10n qt6-tools-dev qt6-l10n-tools \
	xvfb x11-utils xdotool openbox shared-mime-info
JOBS ?= $(shell nproc)
# What the game saves, autosaves and keeps as settings while a target runs it stays in the build tree.
OWN_PLACES := bash tools/places/own_places.sh
# ctest's own home and places are the home the tests plant (tests/home/planted_home.sh): a test that ran
# with them instead of places of its own would write there, and the check after the tests finds it.
PLANTED := $(CURDIR)/build-test/planted-home
PLANTED_HOME := HOME=$(PLANTED) XDG_DATA_HOME=$(PLANTED)/.local/share XDG_CONFIG_HOME=$(PLANTED)/.config \
	XDG_CACHE_HOME=$(PLANTED)/.cache XDG_STATE_HOME=$(PLANTED)/.local/state

.PHONY: all configure run test shots translations package soak bench fuzz deps clean

all: configure
	cmake --build build -j $(JOBS)

configure:
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo

# Only what the game needs is built before it starts.
run: deps configure
	cmake --build build -j $(JOBS) --target deltsar deltsar-charts
	./build/deltsar

test: deps
	cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DDELTSAR_SANITIZE=ON
	cmake --build build-test -j $(JOBS)
	cd build-test && $(PLANTED_HOME) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# One picture of every screen of the tour, at 100% and 200%, in the light palette (build/shots/1, 2) and a
# dark one (build/shots/dark/1, 2), the same in English (build/shots/en/...), the one window at 1366×768 and
# 1920×1080, light and dark (build/shots/docked/...), and a contact sheet of them all: build/shots/index.html.
shots: deps all
	$(OWN_PLACES) build/places/shots bash tools/shots/shots.sh ./build/deltsar-layout-check tests/scenarios/tour/tour.scn build/shots

# The English catalogue gathered afresh from the game's sources: translations/deltsar_en.ts.
translations: deps configure
	cmake --build build --target update_translations

# The benchmarks' table, their ratios against their floors and their figures against their targets, from an
# optimised build.
bench: deps all
	$(OWN_PLACES) build/places/bench ./build/deltsar-bench

# A longer soak: make soak STEPS=1000000 SEED=7
STEPS ?= 100000
SEED ?= 1
soak: deps all
	$(OWN_PLACES) build/places/soak ./build/deltsar-soak --steps $(STEPS) --seed $(SEED)

# The save file's reader under libFuzzer, which needs clang: make fuzz FUZZ_SECONDS=600
FUZZ_SECONDS ?= 60
fuzz: PACKAGES += clang libclang-rt-14-dev
fuzz: deps
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDELTSAR_FUZZ=ON -DDELTSAR_FUZZ_SECONDS=$(FUZZ_SECONDS)
	cmake --build build-fuzz -j $(JOBS) --target fuzz

# The Debian package, built by Debian's own tools from a copy of the sources: build/package/*.deb.
package: deps
	bash tools/package/build_package.sh build/package

# Installs the Debian packages the build needs when any is missing.
deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	  else \
	    echo "Missing packages. Install them with:"; \
	    echo "  sudo apt-get update && sudo apt-get install -y" $$missing; \
	    exit 1; \
	  fi; \
	fi

clean:
	rm -rf build build-test
