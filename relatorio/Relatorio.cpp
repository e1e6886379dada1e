#include "relatorio/Relatorio.h"
