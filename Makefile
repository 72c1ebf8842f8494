# `make run` builds and starts the game; `make test` builds and runs every suite.
# The window tests open a real window, so they run on a virtual display.
# Each step runs only when its inputs changed: the page is built again when a
# file it is made of changed, the native build embeds and links it again only then.
.PHONY: setup build build-web configure-native build-native test test-web test-native run run-native

NATIVE_BUILD := build
PAGE := dist/index.html
# Everything the page's build reads: the page's own files, without its tests,
# their snapshots and the fixtures of web/testing, and the story files; the
# folders too, so that a file taken away also counts as a change.
PAGE_INPUTS := $(shell find web -path web/testing -prune -o -name __snapshots__ -prune -o ! -name '*.test.ts' -print) \
	$(shell find stories -type d -o -name '*.yaml') \
	tools/carriedStories.ts vite.config.ts tsconfig.json package-lock.json

setup:
	@scripts/setup

build: setup build-web build-native

build-web: $(PAGE)

# A build that fails writes nothing, so the start page's time is the last
# good build's.
$(PAGE): $(PAGE_INPUTS)
	npm run build

# The tested build is the optimised one a packager makes, with warnings as
# errors; a build folder made before with other settings is set up anew.
NATIVE_OPTIONS := -DCMAKE_BUILD_TYPE=Release -DTALEWRIGHT_WARNINGS_AS_ERRORS=ON

configure-native:
	@grep -qs '^TALEWRIGHT_WARNINGS_AS_ERRORS:BOOL=ON' $(NATIVE_BUILD)/CMakeCache.txt && \
		grep -qs '^CMAKE_BUILD_TYPE:STRING=Release' $(NATIVE_BUILD)/CMakeCache.txt && \
		[ -f $(NATIVE_BUILD)/build.ninja ] || cmake -S . -B $(NATIVE_BUILD) -G Ninja $(NATIVE_OPTIONS)

build-native: configure-native
	cmake --build $(NATIVE_BUILD)

test: build test-web test-native

test-web:
	npm run check
	npm test
	npm run test:browser

test-native:
	ctest --test-dir $(NATIVE_BUILD) --output-on-failure --label-exclude window
	xvfb-run -a -s "-screen 0 1920x1080x24" ctest --test-dir $(NATIVE_BUILD) --output-on-failure --label-regex window

# With a display the desktop game starts; without one the page is served on
# 127.0.0.1 for a browser, its saves kept in memory only, and the native half
# is not needed at all.
# Vite lets one build of the page run at a time and stops any other with a
# trace, so a second `make run` started at once waits here for the first one's
# build, and then finds the page built. The server takes the place of the
# recipe's shell, which would otherwise die of a Ctrl+C itself and have make
# report the stop as a failure; the server ends well on it.
run: setup
	@flock node_modules/.page-build.lock $(MAKE) --no-print-directory --silent build-web
	@if [ -n "$${DISPLAY:-}$${WAYLAND_DISPLAY:-}" ]; then \
		$(MAKE) --no-print-directory run-native; \
	else \
		echo "run: no display found; serving the page on 127.0.0.1 instead"; \
		exec scripts/serve-page; \
	fi

run-native: configure-native
	@cmake --build $(NATIVE_BUILD) --target talewright
	@exec $(NATIVE_BUILD)/talewright
