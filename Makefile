# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands that set up a fresh Debian machine: `make run` and `make test`.
# Every program a target runs is named here: a fresh Debian has none of them. `make run` installs what the
# game's own build needs and no more; the tests, the benchmarks and the package add theirs.
GAME_PACKAGES := cmake g++ make qt6-base-dev qt6-charts-dev libqt6opengl6-dev libgl-dev libxcb1-dev qt6-tools-dev \
	qt6-l10n-tools librsvg2-bin fonts-dejavu-core qt6-translations-l10n
PACKAGE_PACKAGES := $(GAME_PACKAGES) build-essential dpkg-dev debhelper libgtest-dev git xz-utils
TEST_PACKAGES := $(PACKAGE_PACKAGES) libbenchmark-dev lintian file desktop-file-utils appstream xvfb x11-utils xdotool \
	openbox shared-mime-info man-db
PACKAGES = $(TEST_PACKAGES)
run translations: PACKAGES = $(GAME_PACKAGES)
package dist: PACKAGES = $(PACKAGE_PACKAGES)

# What the game saves, autosaves and keeps as settings while a target runs it stays in the build tree.
OWN_PLACES := bash tools/places/own_places.sh
# ctest's own home and places are the home the tests plant (tests/home/planted_home.sh): a test that ran
# with them instead of places of its own would write there, and the check after the tests finds it.
PLANTED := $(CURDIR)/build-test/planted-home
PLANTED_HOME := HOME=$(PLANTED) XDG_DATA_HOME=$(PLANTED)/.local/share XDG_CONFIG_HOME=$(PLANTED)/.config \
	XDG_CACHE_HOME=$(PLANTED)/.cache XDG_STATE_HOME=$(PLANTED)/.local/state

# As many build jobs as `make -j N` (or MAKEFLAGS) gives, all the cores without a number; JOBS=N overrides.
# Make only tells its -j to the recipes, so JOBS is read there.
JOBS ?= $(or $(patsubst -j%,%,$(filter -j%,$(MAKEFLAGS))),$(shell nproc))
# The build's own make takes JOBS alone, not this make's job slots, which it could not reach.
CMAKE_BUILD := MAKEFLAGS= cmake --build
# The targets run one after another whatever -j says: the packages go in before anything is configured.
.NOTPARALLEL:

.PHONY: all configure configure-game run test shots translations package dist soak bench fuzz deps clean

all: configure
	$(CMAKE_BUILD) build -j $(JOBS)

configure: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDELTSAR_GAME_ONLY=OFF

# The game alone, which needs none of the tests' packages.
configure-game: deps
	cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDELTSAR_GAME_ONLY=ON

# Only what the game needs is built before it starts.
run: configure-game
	$(CMAKE_BUILD) build -j $(JOBS) --target deltsar deltsar-charts
	./build/deltsar

# The tests' temporary files go into one folder of their own, removed after the run whatever its outcome, so
# that nothing of them stays in the system's temporary folder; the build's too, as listing the Qt tests starts
# Qt, which makes a folder there. It is there, not in the build tree, because the tests that give root's
# rights up for the nobody user's must reach it, which a tree in /root would not let them; open to all like
# /tmp itself, for the same reason.
test: deps
	@tmp=$$(mktemp -d -t deltsar-tests-XXXXXX) && chmod 1777 "$$tmp" && export TMPDIR="$$tmp" && \
	  ( set -x; cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DDELTSAR_SANITIZE=ON && \
	    $(CMAKE_BUILD) build-test -j $(JOBS) && \
	    cd build-test && $(PLANTED_HOME) QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS) ); \
	  status=$$?; rm -rf "$$tmp"; exit $$status

# One picture of every screen of the tour, at 100% and 200%, in the light palette (build/shots/1, 2) and a
# dark one (build/shots/dark/1, 2), the same in English (build/shots/en/...), the one window at 1366×768 and
# 1920×1080, light and dark (build/shots/docked/...), and a contact sheet of them all: build/shots/index.html.
shots: deps all
	$(OWN_PLACES) build/places/shots bash tools/shots/shots.sh ./build/deltsar-layout-check tests/scenarios/tour/tour.scn build/shots

# The English catalogue gathered afresh from the game's sources: translations/deltsar_en.ts.
translations: configure-game
	$(CMAKE_BUILD) build --target update_translations

# The benchmarks' table, their ratios against their floors and their figures against their targets, from an
# optimised build.
bench: deps all
	$(OWN_PLACES) build/places/bench ./build/deltsar-bench

# A longer soak: make soak STEPS=1000000 SEED=7
STEPS ?= 100000
SEED ?= 1
soak: deps all
	./build/deltsar-soak --steps $(STEPS) --seed $(SEED)

# The readers of the save, its history, the hall of fame and the settings under libFuzzer, each in turn
# for FUZZ_SECONDS; it needs clang: make fuzz FUZZ_SECONDS=600
FUZZ_SECONDS ?= 60
fuzz: PACKAGES += clang libclang-rt-14-dev
fuzz: deps
	cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DDELTSAR_FUZZ=ON -DDELTSAR_FUZZ_SECONDS=$(FUZZ_SECONDS)
	$(CMAKE_BUILD) build-fuzz -j $(JOBS) --target fuzz

# The Debian package, built by Debian's own tools from a copy of the sources: build/package/*.deb beside the
# source package.
package: deps
	JOBS=$(JOBS) bash tools/package/build_package.sh build/package

# The release tarball from the version's tag (HEAD while there is none), checked to build, and the
# Debian source package's .orig tarball beside it: build/dist/.
dist: deps
	JOBS=$(JOBS) bash tools/package/make_dist.sh build/dist

# Installs the Debian packages the build needs when any is missing, without those they only recommend: as a
# build daemon installs the package's Build-Depends, so that a build here shows one that is missing.
deps:
	@missing=$$(for p in $(PACKAGES); do dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = 0 ]; then \
	    apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $$missing; \
	  else \
	    echo "Missing packages. Install them as root (su asks for root's password):"; \
	    echo "  su -c 'apt-get update && apt-get install -y --no-install-recommends $$(echo $$missing)'"; \
	    exit 1; \
	  fi; \
	fi

clean:
	rm -rf build build-test
