#include <cstdio>

int main() {
    std::puts("Quandrel");
    return 0;
}
