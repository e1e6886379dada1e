#pragma once
// O relatório de cálculo de seis páginas (conteúdo como dados e páginas pintadas).
namespace tervo {}
