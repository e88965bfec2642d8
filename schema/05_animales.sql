-- The herd: animals, their entries and exits, calvings, milk recordings, palpations,
-- curative treatments, embryo transfers and groups. Each table carries the columns
-- the common services and the farm window use; the animal record and the event
-- records add the rest of their columns here.

-- One row per animal and per semen straw (EsPajilla -1). IDAnimal is the animal's number:
-- the save gives the highest number plus 1000, a calf takes the next free one.
-- The animal record (herd/CAnimal) reads and writes every column; the synchronisation of
-- the web copy alone writes the last group.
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
    IDPadre INTEGER,  -- the sire's IDAnimal; -1 or 0 none
    IDMadre INTEGER,  -- the mother's IDAnimal; -1 or 0 none
    MadreReceptora INTEGER,  -- the recipient mother's IDAnimal; 0 none
    FechaDestete DATE,                           -- the Destetes row is kept in step
    Criador VARCHAR(255) COLLATE NOCASE_ES,
    Color VARCHAR(50) COLLATE NOCASE_ES,
    NumAsocPadre VARCHAR(50) COLLATE NOCASE_ES,
    NumAsocMadre VARCHAR(50) COLLATE NOCASE_ES,
    Puntaje DOUBLE,
    Rep BOOLEAN DEFAULT 0,                       -- breeding animal
    idTipoConcepcion INTEGER,                    -- TipoConcepcion
    idTipoServicio INTEGER,                      -- TipoServicio
    FechaCastracion DATE,
    Comentarios TEXT,
    TatuajeOreDer VARCHAR(50),
    TatuajeOreIzq VARCHAR(50),
    Tatuaje VARCHAR(50),
    IDTipoLocalizacionTatuaje INTEGER DEFAULT -1,
    IDTipoLocalizacionFierro INTEGER DEFAULT -1,
    IDTipoCuerno INTEGER DEFAULT -1,
    Cuernos BOOLEAN DEFAULT 0,                   -- has horns
    IDTipoNariz INTEGER DEFAULT -1,
    IDTipoColorLM INTEGER DEFAULT -1,
    IDTipoColorBN INTEGER DEFAULT -1,
    DespigmentacionHocico BOOLEAN DEFAULT 0,
    DespigmentacionOjos BOOLEAN DEFAULT 0,
    DespigmentacionEntrepierna BOOLEAN DEFAULT 0,
    DespigmentacionVientre BOOLEAN DEFAULT 0,
    IDTipoNacimiento INTEGER DEFAULT -1,
    IDTipoParto INTEGER DEFAULT -1,              -- kind of the calving the animal was born in
    LocalizacionFierro VARCHAR(50),
    RegistradoPorAsociacion BOOLEAN DEFAULT 0,   -- the association keeps its NumAsoc
    FechaRegistro DATE,                          -- association registration date
    ValorActual DOUBLE,
    ValorIngreso DOUBLE,
    ValorSalida DOUBLE,
    Familia VARCHAR(50) COLLATE NOCASE_ES,       -- maternal line
    NumeroSINIGA VARCHAR(50),                    -- also Identificacion.IdentificacionNacional
    TransferenciaEmbrion BOOLEAN DEFAULT 0,      -- born of an embryo transfer
    EdadEmbrion DOUBLE,                          -- age of the transferred embryo; 0 none
    IDTipoDestete INTEGER,
    idPosicionPrefijo INTEGER,
    idPosConsLetra INTEGER,
    idPosIdentif INTEGER,
    GuidAnimalOrigen TEXT COLLATE NOCASE DEFAULT '',  -- the source animal of a transfer; '' none
    FechaUltimaValorizacion DATE,
    Vivo BOOLEAN DEFAULT -1,                     -- straws are inserted with 0
    Historia TEXT,
    Origen VARCHAR(255),
    Destino VARCHAR(255),
    PosicionTatuaje VARCHAR(50),
    FincaNacimiento VARCHAR(255),
    IDPaisNacimiento VARCHAR(50),                -- a key of Paises, as text
    IDDepartamentoNacimiento VARCHAR(50),
    IDMunicipioNacimiento VARCHAR(50),
    TecnicoRegistrador VARCHAR(255),
    IDTipoManejo INTEGER,
    IDTipoUbre INTEGER,
    NombreLimousin VARCHAR(50),
    IDGrupoContemporaneo INTEGER,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidAnimal TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
-- Renaming animals to another identification kind relies on a clashing name being refused.
CREATE UNIQUE INDEX IX_Animales_Nombre ON Animales (Nombre);
-- Searches by microchip (compared without case), association number and mother.
CREATE INDEX IX_Animales_NumeroMicrochip ON Animales (NumeroMicrochip COLLATE NOCASE_ES);
CREATE INDEX IX_Animales_NumAsoc ON Animales (NumAsoc);
CREATE INDEX IX_Animales_IDMadre ON Animales (IDMadre);
-- Counts and listings leave the straws out without reading the animals' rows.
CREATE INDEX IX_Animales_EsPajilla ON Animales (EsPajilla);
-- The inventory listings and the category of the herd read these columns, in name order,
-- from this index alone: far fewer pages than the animals' wide rows.
CREATE INDEX IX_Animales_Inventario ON Animales (EsPajilla, Nombre, IDAnimal, NombreAlterno, IDMadre, IDPadre,
                                                Sexo, Color, Nacimiento, FechaIngresoGranja, Fechadesalida,
                                                Presente, Rep);
-- A parent's name by its number, from a small index instead of the parent's row.
CREATE INDEX IX_Animales_IDNombre ON Animales (IDAnimal, Nombre);
-- The date of the last change of the herd, read at the head of the listings.
CREATE INDEX IX_Animales_Modificado ON Animales (Modificado);

-- Entries into the farm; re-entries add further rows for the same animal.
CREATE TABLE EntradaAnimales (
    IDEntradaAnimales INTEGER PRIMARY KEY AUTOINCREMENT,
    Fecha DATE,
    IDAnimal INTEGER,
    IDMotivoEntrada INTEGER,  -- ListaMotivosEntrada
    IDTransaccion INTEGER,
    IDGranja INTEGER,
    Origen VARCHAR(255),      -- the farm or seller it came from
    GuiaMovilizacion VARCHAR(50),  -- the movement permit that came with the animal
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidAnimalEntrada TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
-- With the date, so the count of animals in the farm reads the index alone.
CREATE INDEX IX_EntradaAnimales_IDAnimal ON EntradaAnimales (IDAnimal, Fecha);

-- Exits from the farm.
CREATE TABLE SalidaAnimales (
    IDSalidaAnimales INTEGER PRIMARY KEY AUTOINCREMENT,
    Fecha DATE,
    IDAnimal INTEGER,
    IDMotivoSalida INTEGER,  -- ListaMotivosSalida
    IDDiagnostico INTEGER,   -- ListaDiagnosticos: the cause of death
    IDTransaccion INTEGER DEFAULT 0,
    Destino INTEGER,         -- ListaDestino
    GuiaMovilizacion VARCHAR(50),
    Factura VARCHAR(50),
    ActaDefuncion VARCHAR(50),
    Observaciones TEXT,
    Peso DOUBLE DEFAULT 0,   -- kg; 0 when not weighed
    Valor DOUBLE,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidAnimalSalida TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_SalidaAnimales_IDAnimal ON SalidaAnimales (IDAnimal, Fecha);

-- Calvings of a mother; IDParto is her calving number, 0 the placeholder row of a female.
-- (IDAnimal, IDParto) is not unique in old files: the open command repairs duplicates.
CREATE TABLE Partos (
    IDAnimal INTEGER,
    IDParto INTEGER,
    Fecha DATE,                                  -- NULL in the placeholder row
    IDCria INTEGER DEFAULT 0,                    -- the first calf; 0 when none
    IDCria2 INTEGER DEFAULT 0,                   -- the second calf of twins; 0 when none
    IDObservacion INTEGER,  -- ListaObsParto
    IDTipoParto INTEGER,                         -- TipoParto: how hard the calving was
    Sexo BOOLEAN,                                -- the first calf: -1 female, 0 male
    Peso DOUBLE,                                 -- the first calf's weight, kg
    SexoCria2 BOOLEAN,                           -- the twin
    PesoCria2 DOUBLE,
    FechaPrimerControl DATE,                     -- first milking of the lactation; NULL until then
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidParto TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_Partos_IDAnimal ON Partos (IDAnimal, Fecha);
-- The repair of duplicate calvings groups by these two; deleting a calf clears its calvings.
CREATE INDEX IX_Partos_IDAnimal_IDParto ON Partos (IDAnimal, IDParto);
CREATE INDEX IX_Partos_IDCria ON Partos (IDCria);
CREATE INDEX IX_Partos_IDCria2 ON Partos (IDCria2);

-- Milk recordings; EsPrimero marks the first milking of a lactation.
CREATE TABLE ControlLechero (
    IDAnimal INTEGER,
    Fecha DATE,
    Litros DOUBLE,
    DiasLactancia INTEGER,                       -- days since the calving of the lactation
    Grasa DOUBLE,
    Proteina DOUBLE,
    Reductasa DOUBLE,
    CS DOUBLE,                                   -- somatic cells
    UFC DOUBLE,                                  -- colony-forming units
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
    FechaPartoEsperado DATE,
    Tratamiento TEXT,
    IDVitTecnico INTEGER DEFAULT 0,              -- VitTecnico: the in-vitro technician; 0 none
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
    IDListaCuentasKardex INTEGER DEFAULT 0,      -- ListaCuentasKardex; 0 when none
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidCurativa TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_Curativa_IDAnimal ON Curativa (IDAnimal, Fecha);

-- Embryo transfers into recipients (IDAnimal is the recipient).
CREATE TABLE TransferenciaEmbriones (
    IDAnimal INTEGER,
    Fecha DATE,
    IDPadre INTEGER,          -- the sire's IDAnimal
    IDMadreGenetica INTEGER,  -- the donor's IDAnimal
    IDCria INTEGER DEFAULT 0, -- the calf recorded for the transfer; 0 none
    EdadEmbrion INTEGER,      -- the embryo's age in days
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidTransferenciaEmbrion TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_TransferenciaEmbriones_IDAnimal ON TransferenciaEmbriones (IDAnimal);
CREATE INDEX IX_TransferenciaEmbriones_IDMadreGenetica ON TransferenciaEmbriones (IDMadreGenetica);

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
