// Compiles to a warning and nothing else (an unused variable): with the
// project's flags that must stop the build. Only the test
// warnings_fail_the_build builds it.
int warningProbe() {
    int unused = 0;
    return 1;
}
