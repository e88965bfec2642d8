-- What the database export reads of the herd's events, and its four work tables.
-- The event tables start with the columns the export reads; the records that own them
-- add the rest of their columns here.

-- Heats and services; EsServicio -1 is a service, anything else a heat.
CREATE TABLE CaloresServicios (
    IDAnimal INTEGER,
    Fecha DATE,
    EsServicio BOOLEAN DEFAULT 0,
    IDToro INTEGER,                              -- the bull's or straw's IDAnimal
    IDEmpleado INTEGER,                          -- ListaEmpleados
    Observaciones VARCHAR(255),
    IDMadreGenetica INTEGER DEFAULT 0,           -- embryo transfer: the genetic mother
    EsTransferencia BOOLEAN DEFAULT 0,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidCalorServicio TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_CaloresServicios_IDAnimal ON CaloresServicios (IDAnimal, Fecha);

CREATE TABLE Abortos (
    IDAnimal INTEGER,
    Aborto INTEGER,                              -- the abortion's number among the female's
    Fecha DATE,
    EdadFeto INTEGER,                            -- days
    Sexo BOOLEAN DEFAULT 0,                      -- of the foetus: -1 female, 0 male
    Observaciones VARCHAR(255),                  -- a single blank when none were given
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidAborto TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_Abortos_IDAnimal ON Abortos (IDAnimal, Fecha);

CREATE TABLE Pesajes (
    IDAnimal INTEGER,
    Fecha DATE,
    Peso DOUBLE,
    Condicion DOUBLE DEFAULT 0,                  -- body condition noted with the weighing; 0 none
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidPesaje TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
-- With the weight, so the last weighing of an animal is read from the index alone.
CREATE INDEX IX_Pesajes_IDAnimal ON Pesajes (IDAnimal, Fecha, Peso);

CREATE TABLE CondicionCorporal (
    IDAnimal INTEGER,
    Fecha DATE,
    Condicion DOUBLE,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidCondicionCorporal TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_CondicionCorporal_IDAnimal ON CondicionCorporal (IDAnimal, Fecha);

CREATE TABLE PreventivaAplicada (
    IDAnimal INTEGER,
    Fecha DATE,
    IDPreventiva INTEGER,                        -- ListaPreventiva
    Valor DOUBLE,
    IDListaCuentasKardex INTEGER,                -- ListaCuentasKardex; other writers may leave it null
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidPreventivaAplicada TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_PreventivaAplicada_IDAnimal ON PreventivaAplicada (IDAnimal, Fecha);

CREATE TABLE Destetes (
    IDAnimal INTEGER,
    Fecha DATE,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidDestete TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
-- With the date: the latest weaning of an animal on or before a date is read from the index.
CREATE INDEX IX_Destetes_IDAnimal ON Destetes (IDAnimal, Fecha);

-- Breed composition: the share of breed k is Numk / Denk.
CREATE TABLE RazaAnimales (
    IDAnimal INTEGER,
    IDRaza1 INTEGER, Num1 INTEGER, Den1 INTEGER,
    IDRaza2 INTEGER, Num2 INTEGER, Den2 INTEGER,
    IDRaza3 INTEGER, Num3 INTEGER, Den3 INTEGER,
    IDRaza4 INTEGER, Num4 INTEGER, Den4 INTEGER,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidAnimalRaza TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_RazaAnimales_IDAnimal ON RazaAnimales (IDAnimal);

CREATE TABLE Razas (
    IDRaza INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(255) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidListaRaza TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Palpation findings. Parte is the organ a finding describes (0 the ovaries, 1 the uterus,
-- 2 the secretion); the grid's lists offer each column the findings of its organ. Some
-- readers take Descripcion as the fifth field: keep the order.
CREATE TABLE ListaHallazgos (
    IDHallazgo INTEGER PRIMARY KEY AUTOINCREMENT,
    Parte INTEGER DEFAULT 0,
    Izquierdo BOOLEAN,
    Derecho BOOLEAN,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidListaHallazgo TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Calving observations.
CREATE TABLE ListaObsParto (
    IDObservacion INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidListaObservacionParto TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

CREATE TABLE ListaMotivosEntrada (
    IDMotivoEntrada INTEGER PRIMARY KEY AUTOINCREMENT,
    NombreMotivo VARCHAR(255) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidListaMotivoEntrada TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Work tables of the database export, rebuilt by every export (same definitions as the
-- export's own), over the whole history of the farm.
-- A service with the first palpation after it, when that comes before the next service.
CREATE TABLE TemporalConfirmacion (
    IDAnimal INTEGER,
    Nombre VARCHAR(50),
    FechaServicio DATETIME,
    FechaPalpacion DATETIME,
    FechaSiguienteServicio DATETIME
);
-- Such a service found pregnant, with the calving or abortion that followed.
CREATE TABLE TemporalPrecocidad (
    IDAnimal INTEGER,
    Nombre VARCHAR(50),
    FechaConcepcion DATETIME,
    DiasGestacion INTEGER,
    FechaParto DATETIME,
    FechaAborto DATETIME
);
-- An animal's last palpation, when no calving and no service came after it.
CREATE TABLE TemporalUltimaPalpacion (
    IDAnimal INTEGER,
    Fecha DATETIME
);
-- A female pregnant at that palpation, with the service that led to it.
CREATE TABLE TemporalHembraPrenada (
    IDAnimal INTEGER,
    FechaPalpacion DATETIME,
    DiasGestacion INTEGER,
    FechaServicio DATETIME
);
