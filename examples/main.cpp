#include <iostream>

#include "tarvik/Tarvik.h"

int main() {
  std::cout << "Tarvik example host app" << std::endl;
  return 0;
}
