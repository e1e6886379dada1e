#include "desenho/Desenho.h"
