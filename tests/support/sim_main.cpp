#include <cstdio>
int main() { std::puts("simulator not built yet"); return 0; }
