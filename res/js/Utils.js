// Listing pages: a click on a column heading sorts the animals' rows of every page table
// of the listing by that column, ascending, and descending on the next click of the same
// heading. Each page table keeps its number of rows.
var ordenListado = { columna: -1, ascendente: true };

function tablasListado() {
  var tablas = [];
  var todas = document.getElementsByTagName('table');
  for (var i = 0; i < todas.length; i++)
    if (todas[i].id && todas[i].id.indexOf('tablaDatos') === 0) tablas.push(todas[i]);
  return tablas;
}

function filasListado(tabla) {
  var filas = [];
  for (var i = 0; i < tabla.rows.length; i++)
    if (tabla.rows[i].id && tabla.rows[i].id.indexOf('Animal') === 0) filas.push(tabla.rows[i]);
  return filas;
}

function valorCelda(fila, indice, numerico) {
  var celda = fila.cells[indice];
  var texto = celda ? (celda.innerText || celda.textContent || '').trim() : '';
  if (!numerico) return texto;
  var n = parseFloat(texto.replace(/,/g, ''));
  return isNaN(n) ? -Infinity : n;
}

function sortReport(columna, tipo) {
  var tablas = tablasListado();
  if (!tablas.length) return;
  var grupos = tablas.map(filasListado);
  var filas = [].concat.apply([], grupos);
  if (!filas.length) return;
  // Columns without a sortable heading (the alternate identification after the first)
  // shift the cells of the columns that follow.
  var ordenables = tablas[0].querySelectorAll('th[onclick]').length;
  var indice = columna;
  if (columna > 0 && filas[0].cells.length > ordenables) indice += filas[0].cells.length - ordenables;
  var numerico = String(tipo).toLowerCase() === 'numero';
  var ascendente = ordenListado.columna === columna ? !ordenListado.ascendente : true;
  ordenListado = { columna: columna, ascendente: ascendente };
  filas.sort(function (a, b) {
    var x = valorCelda(a, indice, numerico), y = valorCelda(b, indice, numerico);
    var r = numerico ? (x < y ? -1 : x > y ? 1 : 0) : String(x).localeCompare(String(y), 'es');
    return ascendente ? r : -r;
  });
  // Back into the page tables, each in the place its rows had.
  var k = 0;
  grupos.forEach(function (grupo) {
    if (!grupo.length) return;
    var padre = grupo[0].parentNode;
    var ancla = grupo[grupo.length - 1].nextSibling;
    grupo.forEach(function (f) { padre.removeChild(f); });
    for (var i = 0; i < grupo.length; i++) padre.insertBefore(filas[k++], ancla);
  });
}
