// Núcleo da ferramenta de lote.
