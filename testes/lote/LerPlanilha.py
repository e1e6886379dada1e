# Leitor independente das planilhas gravadas pelo Tervo (openpyxl, do Debian): imprime, uma
# linha por valor, "caminho<TAB>valor": as folhas na ordem, o painel congelado, o filtro, a
# largura das colunas e cada célula com o tipo (n número, s texto) e o valor.
# Uso: python3 LerPlanilha.py ARQ.xlsx
import sys

import openpyxl

wb = openpyxl.load_workbook(sys.argv[1])
saida = ["folhas\t" + "|".join(ws.title for ws in wb.worksheets)]
for ws in wb.worksheets:
    f = ws.title
    saida.append(f"{f}/congelado\t{ws.freeze_panes}")
    saida.append(f"{f}/filtro\t{ws.auto_filter.ref}")
    saida.append(f"{f}/linhas\t{ws.max_row}")
    for letra, dim in ws.column_dimensions.items():
        saida.append(f"{f}/largura/{letra}\t{dim.width!r}")
    for linha in ws.iter_rows():
        for c in linha:
            if c.value is None:
                continue
            valor = repr(float(c.value)) if c.data_type == "n" else str(c.value)
            saida.append(f"{f}/{c.coordinate}\t{c.data_type}\t{valor}\t{c.number_format}")
print("\n".join(saida))
