# Thin wrapper over scripts/.
.PHONY: run test build
run:
	bash scripts/run
test:
	bash scripts/test
build:
	bash scripts/build
