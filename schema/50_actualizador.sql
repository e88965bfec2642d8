-- Work tables of the farm-file upgrade: what the last upgrade of this file did, one row
-- per action, in the order it was recorded. Emptied at the start of every upgrade.
CREATE TABLE ReporteActualizador (
    IDReporteActualizador INTEGER PRIMARY KEY AUTOINCREMENT,  -- keeps counting across runs
    NombreTabla VARCHAR(100),          -- the table, or "-Consulta-" for a saved query
    TipoElemento VARCHAR(50),
    NombreElemento VARCHAR(100),       -- cut to its first 100 characters
    Accion VARCHAR(50),
    NumeroRegistros INTEGER
);

-- Created and emptied with the report; nothing writes rows into it.
CREATE TABLE EliminadosActualizador (
    IDReporteActualizador INTEGER,
    Registro TEXT
);
