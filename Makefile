# The two commands of README.md, and their helpers.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test deps build

run: build
	./$(BUILD)/app/vorgicaciones

test: build
	cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

deps:
	./scripts/install-deps.sh

build: deps
	cmake -S . -B $(BUILD)
	cmake --build $(BUILD) -j$(JOBS)
