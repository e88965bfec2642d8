-- The economy catalogue (activities, entry types, concepts, items), the income and
-- expense entries booked against an item, and the notes by topic. The economy and notes
-- subsystems complete these tables; the columns here are the ones already read or written.
-- {{GUID}} and {{AHORA}} are expanded by mkplantilla.

-- Economic activities. A NULL Activo counts as enabled.
CREATE TABLE ListaActividades (
    IDActividad INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(50) COLLATE NOCASE_ES,
    Activo BOOLEAN,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidListaActividadEconomia TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Entry types: 1 income, 2 expenses.
CREATE TABLE ListaTipos (
    IDTipo INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(50) COLLATE NOCASE_ES,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidTipoCuentaEconomia TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Concepts, the groups of items of one type.
CREATE TABLE ListaConceptos (
    IDConcepto INTEGER PRIMARY KEY AUTOINCREMENT,
    IDTipo INTEGER,
    Descripcion VARCHAR(50) COLLATE NOCASE_ES,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidListaConceptoEconomia TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Items ("rubros"): one activity, one type, one concept.
CREATE TABLE ListaRubros (
    IDRubro INTEGER PRIMARY KEY AUTOINCREMENT,
    IDActividad INTEGER,
    IDTipo INTEGER,
    IDConcepto INTEGER,
    Descripcion VARCHAR(50) COLLATE NOCASE_ES,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidListaRubroEconomia TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_ListaRubros_Lugar ON ListaRubros (IDActividad, IDTipo, IDConcepto);

-- Income and expense entries, each booked against an item.
CREATE TABLE Economia (
    IDTransaccion INTEGER PRIMARY KEY AUTOINCREMENT,
    IDActividad INTEGER,
    IDRubro INTEGER,
    Fecha DATE,
    Detalle VARCHAR(255),
    Valor DOUBLE,
    Soporte VARCHAR(50),
    Ingreso BOOLEAN,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidEconomia TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_Economia_IDRubro ON Economia (IDRubro);

-- The two entry types; the economic report reads 1 as income and 2 as expenses.
INSERT INTO ListaTipos (IDTipo, Descripcion) VALUES (1, 'Ingresos');
INSERT INTO ListaTipos (IDTipo, Descripcion) VALUES (2, 'Egresos');

-- Topics of the notes.
CREATE TABLE ListaTemas (
    IDListaTemas INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidTema TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Notes of a topic. Texto is the note editor's rich text, kept as it was written.
CREATE TABLE Anotacion (
    IDAnotacion INTEGER PRIMARY KEY AUTOINCREMENT,
    IDListaTemas INTEGER,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES,
    Texto TEXT,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidAnotacion TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_Anotacion_IDListaTemas ON Anotacion (IDListaTemas);

-- Amounts to capitalise per animal category (0: every category), year and month.
CREATE TABLE Capitalizacion (
    IDCapitalizacion INTEGER PRIMARY KEY AUTOINCREMENT,
    IDCategoria INTEGER,                         -- Categorias; 0 "-Todas-"
    Anio INTEGER,
    Mes INTEGER,                                 -- 1-12
    Valor DOUBLE,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidCapitalizacion TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_Capitalizacion_Anio ON Capitalizacion (Anio, Mes);
