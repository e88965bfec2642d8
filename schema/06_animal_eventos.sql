-- Rows that hang on an animal and that the animal record reads, deletes with the animal
-- or revives; and the catalogues through which its code properties find their ids.
-- Each table starts with the columns the animal record uses; the records that own them
-- add the rest of their columns here.

-- Additional data of an animal (one row per animal); its GUID column is GuidAnimal.
CREATE TABLE AnimalAdicional (
    IDAnimal INTEGER,
    DenominacionGradoLM VARCHAR(50),             -- Limousin purity grade
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidAnimal TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_AnimalAdicional_IDAnimal ON AnimalAdicional (IDAnimal);

-- Dryings-off of a cow.
CREATE TABLE Secado (
    IDAnimal INTEGER,
    Fecha DATE,
    DiasLactancia INTEGER,                       -- days in milk reached
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidSecado TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
-- With the date: the drying-off that ends a lactation is read from the index.
CREATE INDEX IX_Secado_IDAnimal ON Secado (IDAnimal, Fecha);

-- In-vitro production: fertilisations and oocytes per donor, recipients synchronised and
-- their pregnancy checks per session.
CREATE TABLE VitFIV (
    IDDonadora INTEGER,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidInVitroFertilizacion TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_VitFIV_IDDonadora ON VitFIV (IDDonadora);
CREATE TABLE VitOPU (
    IDDonadora INTEGER,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidInVitroOPU TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_VitOPU_IDDonadora ON VitOPU (IDDonadora);
CREATE TABLE VitSincronizacion (
    IDAnimal INTEGER,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidInVitroSincronizacion TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_VitSincronizacion_IDAnimal ON VitSincronizacion (IDAnimal);
CREATE TABLE VitPalpaciones (
    IDAnimal INTEGER,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidInVitroPalpacion TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_VitPalpaciones_IDAnimal ON VitPalpaciones (IDAnimal);

-- Bulls planned for a female: up to two, by IDAnimal.
CREATE TABLE ProgramacionToros (
    IDProgramacionToros INTEGER PRIMARY KEY AUTOINCREMENT,
    IDHembra INTEGER,
    IDToro1 INTEGER,
    IDToro2 INTEGER,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidProgramacionToros TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_ProgramacionToros_IDHembra ON ProgramacionToros (IDHembra);

-- Monthly values of each animal: the value before and after the month's process, with the
-- animal's age and category at the month's end and the process that wrote the row.
CREATE TABLE AnimalValorizacion (
    IDAnimalValorizacion INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Edad DOUBLE,                                 -- months
    IDCategoria INTEGER,                         -- Categorias
    Anio INTEGER,
    Mes INTEGER,                                 -- 1-12
    ValorAnterior DOUBLE,
    Valor DOUBLE,
    Proceso VARCHAR(50),
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidAnimalValorizacion TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_AnimalValorizacion_IDAnimal ON AnimalValorizacion (IDAnimal, Anio, Mes);

-- Valuation price lists: a value per sex and age in months, from the list's date on.
CREATE TABLE ParamValor (
    Sexo BOOLEAN DEFAULT 0,                      -- -1 female, 0 male
    Fecha DATE,
    Edad DOUBLE,                                 -- months
    Valor DOUBLE,
    PorKilo BOOLEAN DEFAULT 0,                   -- per-kilo price rather than per head
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidParamValor TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Herd categories: age bands per sex (Maxima: exclusive upper limit in months, edited in
-- the parameters window) and the adult categories. Ids 1-10 are fixed by the rule.
CREATE TABLE Categorias (
    IDCategoria INTEGER PRIMARY KEY,
    Nombre VARCHAR(50) COLLATE NOCASE_ES,
    Sexo BOOLEAN DEFAULT 0,                      -- -1 female rows, 0 male rows
    Maxima DOUBLE,
    Etiqueta VARCHAR(50),                        -- fixed label other parts find rows by
    Evento VARCHAR(50),
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidListaCategoria TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- Breed prefixes of the association sheets: a prefix names a breed.
CREATE TABLE prefijo (
    prefijo VARCHAR(50) COLLATE NOCASE_ES,
    idraza INTEGER
);

-- Catalogues of the animal's codes. The ...AN and ...HF ones carry the association's
-- short code (Sigla) and share their ids with the general catalogue's property.
CREATE TABLE TipoConcepcion (
    IDTipoConcepcion INTEGER PRIMARY KEY,
    TipoConcepcion VARCHAR(10) COLLATE NOCASE_ES,    -- the code: MN, IA, TE, FIV, ND
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
INSERT INTO TipoConcepcion (IDTipoConcepcion, TipoConcepcion, Descripcion) VALUES
    (1, 'MN', 'MONTA NATURAL'), (2, 'IA', 'INSEMINACIÓN ARTIFICIAL'),
    (3, 'TE', 'TRANSPLANTE DE EMBRIONES'), (4, 'FIV', 'FERTILIZACIÓN IN VITRO'),
    (5, 'ND', 'NO ESPECIFICADO');
CREATE TABLE TipoServicio (
    idTipoServicio INTEGER PRIMARY KEY,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
INSERT INTO TipoServicio (idTipoServicio, Descripcion) VALUES
    (1, 'MONTA NATURAL'), (2, 'INSEMINACIÓN ARTIFICIAL'), (3, 'TRANSPLANTE DE EMBRIONES'),
    (4, 'EMPADRE MÚLTIPLE'), (5, 'NO ESPECIFICADO');
CREATE TABLE TipoLocalizacionTatuaje (
    IDTipoLocalizacionTatuaje INTEGER PRIMARY KEY,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
INSERT INTO TipoLocalizacionTatuaje (IDTipoLocalizacionTatuaje, Descripcion) VALUES
    (1, 'OREJA DERECHA'), (2, 'OREJA IZQUIERDA'), (3, 'OTRO');
CREATE TABLE TipoLocalizacionTatuajeAN (
    IDTipoLocalizacionTatuaje INTEGER PRIMARY KEY,
    Sigla VARCHAR(10) COLLATE NOCASE_ES,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
CREATE TABLE TipoLocalizacionFierro (
    IDTipoLocalizacionFierro INTEGER PRIMARY KEY,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
CREATE TABLE TipoLocalizacionFierroAN (
    IDTipoLocalizacionFierro INTEGER PRIMARY KEY,
    Sigla VARCHAR(10) COLLATE NOCASE_ES,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
CREATE TABLE TipoCuerno (
    IDTipoCuerno INTEGER PRIMARY KEY,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
INSERT INTO TipoCuerno (IDTipoCuerno, Descripcion) VALUES
    (1, 'CON CUERNOS'), (2, 'SIN CUERNOS'), (3, 'DESCORNADO'), (4, 'CUERNO FALSO');
CREATE TABLE TipoCuernoHF (
    IDTipoCuerno INTEGER PRIMARY KEY,
    Sigla VARCHAR(10) COLLATE NOCASE_ES,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
CREATE TABLE TipoCuernoAN (
    IDTipoCuerno INTEGER PRIMARY KEY,
    Sigla VARCHAR(10) COLLATE NOCASE_ES,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
CREATE TABLE TipoNariz (
    IDTipoNariz INTEGER PRIMARY KEY,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
CREATE TABLE TipoNarizAN (
    IDTipoNariz INTEGER PRIMARY KEY,
    Sigla VARCHAR(10) COLLATE NOCASE_ES,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
CREATE TABLE TipoColorLM (
    IDTipoColorLM INTEGER PRIMARY KEY,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
CREATE TABLE TipoColorBN (
    IDTipoColorBN INTEGER PRIMARY KEY,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
CREATE TABLE TipoColorAN (
    IDTipoColor INTEGER PRIMARY KEY,
    Sigla VARCHAR(10) COLLATE NOCASE_ES,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
CREATE TABLE TipoParto (
    idTipoParto INTEGER PRIMARY KEY,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
CREATE TABLE TipoPartoAN (
    IDTipoParto INTEGER PRIMARY KEY,
    Sigla VARCHAR(10) COLLATE NOCASE_ES,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
CREATE TABLE TipoNacimiento (
    IDTipoNacimiento INTEGER PRIMARY KEY,        -- 1-6, fixed by the birth codes
    Descripcion VARCHAR(255) COLLATE NOCASE_ES
);
CREATE TABLE TipoDestete (
    idTipoDestete INTEGER PRIMARY KEY,
    TipoDestete VARCHAR(255) COLLATE NOCASE_ES
);

-- Semen straw issues: one withdrawal from a bull's straw stock (IDElemento: the IDAnimal
-- of the bull's straw row).
CREATE TABLE SalidasSemen (
    IDSalida INTEGER PRIMARY KEY AUTOINCREMENT,
    IDElemento INTEGER,
    Fecha DATE,
    Motivo VARCHAR(255),
    Cantidad INTEGER DEFAULT 0,
    Valor DOUBLE,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidSemenSalida TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_SalidasSemen_IDElemento ON SalidasSemen (IDElemento, Fecha);

-- Height at the sacrum and scrotal perimeter: one row per animal and day.
CREATE TABLE ASacro (
    IDAnimal INTEGER,
    Fecha DATE,
    Altura INTEGER,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidAlturaSacro TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_ASacro_IDAnimal ON ASacro (IDAnimal, Fecha);
CREATE TABLE PEscrotal (
    IDAnimal INTEGER,
    Fecha DATE,
    PEscrotal INTEGER,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidPerimetroEscrotal TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_PEscrotal_IDAnimal ON PEscrotal (IDAnimal, Fecha);

-- A bull's fertility evaluations: the date and a free text.
CREATE TABLE Fertilidad (
    IDFertilidad INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Fecha DATE,
    Descripcion VARCHAR(255),
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidToroFertilidad TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_Fertilidad_IDAnimal ON Fertilidad (IDAnimal, Fecha);

-- Carcass ultrasound measures: loin-eye area, depth (back fat), fat cover, marbling and
-- weight, with the codes of the technicians who took and read the scan.
CREATE TABLE MedicionUltrasonido (
    IDMedicionUltrasonido INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Fecha DATE,
    AreaLomo DOUBLE,
    Profundidad DOUBLE,
    Cobertura DOUBLE,
    Marmoleo DOUBLE,
    Peso DOUBLE,
    CodigoTecnicoMuestra VARCHAR(50),
    CodigoTecnicoInterpreta VARCHAR(50),
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidMedicionUltrasonido TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_MedicionUltrasonido_IDAnimal ON MedicionUltrasonido (IDAnimal, Fecha);

-- Mastitis tests: a score from 0 to 10 (fractions allowed, or none) per udder quarter.
CREATE TABLE ControlMastitis (
    IDControl INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Fecha DATE,
    Ade_Der DOUBLE,
    Det_Der DOUBLE,
    Det_Izq DOUBLE,
    Ade_Izq DOUBLE,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidControlMastitis TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_ControlMastitis_IDAnimal ON ControlMastitis (IDAnimal, Fecha);

-- Lameness scorings: the locomotion score 1-5 and the limbs affected.
CREATE TABLE Cojeras (
    IDCojera INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Fecha DATE,
    PuntajeLocomocion INTEGER,
    Atras_Der BOOLEAN DEFAULT 0,
    Atras_Izq BOOLEAN DEFAULT 0,
    Adelante_Der BOOLEAN DEFAULT 0,
    Adelante_Izq BOOLEAN DEFAULT 0,
    Tratamiento VARCHAR(255),
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidCojera TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_Cojeras_IDAnimal ON Cojeras (IDAnimal, Fecha);

-- The technicians who palpate in-vitro recipients.
CREATE TABLE VitTecnico (
    IDVitTecnico INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(255) COLLATE NOCASE_ES,
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidVitTecnico TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- The in-vitro sessions, embryo qualities and hormonal protocols, as far as the report
-- filter's lists read them; the in-vitro windows complete them.
CREATE TABLE VitSesionOPU (
    IDVitSesionOPU INTEGER PRIMARY KEY AUTOINCREMENT,
    IDSesionOPU VARCHAR(255),
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidVitSesionOPU TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE TABLE VitCalidadEmbrion (
    IDVitCalidadEmbrion INTEGER PRIMARY KEY AUTOINCREMENT,
    CalidadEmbrion VARCHAR(255),
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidVitCalidadEmbrion TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE TABLE VitProtocolo (
    IDVitProtocolo INTEGER PRIMARY KEY AUTOINCREMENT,
    Nombre VARCHAR(255) COLLATE NOCASE_ES,
    ProfesionalResponsable VARCHAR(255),
    Modificado DATETIME DEFAULT {{AHORA}},
    Creado DATETIME DEFAULT {{AHORA}},
    GuidVitProtocolo TEXT COLLATE NOCASE DEFAULT {{GUID}}
);

-- The letter of each birth year, for coded animal names (not synchronised).
CREATE TABLE Anno (
    Anno INTEGER PRIMARY KEY,
    Letra VARCHAR(10),
    Modificado DATETIME DEFAULT {{AHORA}}
);
