#pragma once
// Desenhos como dados: listas de primitivas com coordenadas em pixels.
namespace tervo {}
