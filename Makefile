# `make run` builds and starts the game; `make test` builds and runs every suite.
.PHONY: setup build build-web build-native test test-web test-native run

NATIVE_BUILD := build

setup:
	@scripts/setup

build: setup build-web build-native

build-web:
	npm run build

build-native:
	@[ -f $(NATIVE_BUILD)/build.ninja ] || cmake -S . -B $(NATIVE_BUILD) -G Ninja
	cmake --build $(NATIVE_BUILD)

test: build test-web test-native

test-web:
	npm run check
	npm test
	npm run test:browser

test-native:
	ctest --test-dir $(NATIVE_BUILD) --output-on-failure

run: setup build-web
	npm run preview
