-- The herd: animals, their entries and exits, calvings, milk recordings, palpations,
-- curative treatments, embryo transfers and groups. Each table carries the columns
-- the common services and the farm window use; the animal record and the event
-- records add the rest of their columns here.

-- One row per animal and per semen straw (EsPajilla -1). IDAnimal is the animal's number:
-- the save gives the highest number plus 1000, a calf takes the next free one.
CREATE TABLE Animales (
    IDAnimal INTEGER PRIMARY KEY,
    Nombre VARCHAR(50) COLLATE NOCASE_ES,        -- the value of the identification kind in force
    NombreAlterno VARCHAR(50) COLLATE NOCASE_ES,
    Sexo BOOLEAN DEFAULT 0,                      -- -1 female, 0 male
    EsPajilla BOOLEAN DEFAULT 0,
    Nacimiento DATE,
    NumAsoc VARCHAR(50) COLLATE NOCASE_ES,       -- the breed association's registration number
    Presente BOOLEAN DEFAULT -1,                 -- 0 after an exit; straws are written with 0
    FechaIngresoGranja DATE,
    Fechadesalida DATE,                          -- NULL while the animal is in the farm
    Motivosalida INTEGER,                        -- ListaMotivosSalida; NULL while present
    CertificadoADN VARCHAR(50),                  -- the row's own; lists show Identificacion's
    Motivodeingreso INTEGER,                     -- ListaMotivosEntrada; 2 and 3 get no traceability stay
    IngresoSistema DATE,
    NumeroMicrochip VARCHAR(50),
    IDPadre INTEGER,  -- the sire's IDAnimal
    IDMadre INTEGER,  -- the mother's IDAnimal
    MadreReceptora INTEGER,  -- the recipient mother's IDAnimal
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidAnimal TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
-- Renaming animals to another identification kind relies on a clashing name being refused.
CREATE UNIQUE INDEX IX_Animales_Nombre ON Animales (Nombre);

-- Entries into the farm; re-entries add further rows for the same animal.
CREATE TABLE EntradaAnimales (
    IDEntradaAnimales INTEGER PRIMARY KEY AUTOINCREMENT,
    Fecha DATE,
    IDAnimal INTEGER,
    IDMotivoEntrada INTEGER,  -- ListaMotivosEntrada
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidAnimalEntrada TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_EntradaAnimales_IDAnimal ON EntradaAnimales (IDAnimal);

-- Exits from the farm.
CREATE TABLE SalidaAnimales (
    IDSalidaAnimales INTEGER PRIMARY KEY AUTOINCREMENT,
    Fecha DATE,
    IDAnimal INTEGER,
    IDMotivoSalida INTEGER,  -- ListaMotivosSalida
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidAnimalSalida TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_SalidaAnimales_IDAnimal ON SalidaAnimales (IDAnimal);

-- Calvings of a mother; IDParto is her calving number, 0 the placeholder row of a female.
-- (IDAnimal, IDParto) is not unique in old files: the open command repairs duplicates.
CREATE TABLE Partos (
    IDAnimal INTEGER,
    IDParto INTEGER,
    Fecha DATE,                                  -- NULL in the placeholder row
    IDCria INTEGER DEFAULT 0,                    -- the first calf; 0 when none
    IDObservacion INTEGER,  -- ListaObsParto
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidParto TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_Partos_IDAnimal ON Partos (IDAnimal, Fecha);

-- Milk recordings; EsPrimero marks the first milking of a lactation.
CREATE TABLE ControlLechero (
    IDAnimal INTEGER,
    Fecha DATE,
    Litros DOUBLE,
    EsPrimero BOOLEAN DEFAULT 0,
    DuracionOrdeno DOUBLE,
    CantidadComida DOUBLE,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidControlLechero TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_ControlLechero_IDAnimal ON ControlLechero (IDAnimal, Fecha);

-- Pregnancy palpations, one per animal and day. DiasGestacion 0 is an empty palpation.
CREATE TABLE Palpaciones (
    IDAnimal INTEGER,
    Fecha DATE,
    DiasGestacion INTEGER,
    EstimarPorPalpacion BOOLEAN DEFAULT 0,
    IDHallazgoUtero INTEGER DEFAULT 0,           -- ListaHallazgos; 0 when none
    IDHallazgoOvarico INTEGER DEFAULT 0,
    IDHallazgoCervix INTEGER DEFAULT 0,
    IDHallazgoSecrecion INTEGER DEFAULT 0,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidPalpacion TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_Palpaciones_IDAnimal ON Palpaciones (IDAnimal, Fecha);

-- Curative treatments; the rows that reproductive events imply carry treatment 0 and "+".
CREATE TABLE Curativa (
    IDAnimal INTEGER,
    IDDiagnostico INTEGER,                       -- ListaDiagnosticos
    IDTratamiento INTEGER DEFAULT 0,             -- ListaPreventiva; 0 in the automatic rows
    Fecha DATE,
    Tratamiento TEXT,
    Valor DOUBLE,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidCurativa TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_Curativa_IDAnimal ON Curativa (IDAnimal, Fecha);

-- Embryo transfers into recipients (IDAnimal is the recipient).
CREATE TABLE TransferenciaEmbriones (
    IDAnimal INTEGER,
    Fecha DATE,
    IDMadreGenetica INTEGER,  -- the donor's IDAnimal
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidTransferenciaEmbrion TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_TransferenciaEmbriones_IDAnimal ON TransferenciaEmbriones (IDAnimal);

-- Groups of animals. "Temporal" is the farm window's scratch group, made when a farm opens.
CREATE TABLE ListaGrupo (
    IDGrupo INTEGER PRIMARY KEY AUTOINCREMENT,
    Descripcion VARCHAR(50) COLLATE NOCASE_ES,
    EsGrupoMaquinaOrdeno BOOLEAN DEFAULT 0,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidListaGrupo TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Stays of animals in groups; FechaSalida NULL while the stay is open.
CREATE TABLE Grupos (
    IDGrupo INTEGER,
    IDAnimal INTEGER,
    FechaEntrada DATE,
    FechaSalida DATE,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidGrupoAnimal TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_Grupos_IDGrupo ON Grupos (IDGrupo);
CREATE INDEX IX_Grupos_IDAnimal ON Grupos (IDAnimal);
