-- What the collar service reports (GPS positions and heat detections) and the collar
-- device each animal wears. Rows arrive through the web synchronisation.

-- One GPS position of one animal. Procesado: the grazing step has used it (-1) or not (0).
CREATE TABLE RumitagGps (
    IDRumitagGps INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    FechaHora DATETIME,
    Latitud DOUBLE,
    Longitud DOUBLE,
    Bateria DOUBLE,                         -- battery level the collar reported
    Procesado BOOLEAN DEFAULT 0,
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidRumitagGps TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_RumitagGps_IDAnimal ON RumitagGps (IDAnimal);

-- One heat detection: the female, the bull whose transmitter took part, and the levels
-- the devices reported (kept as text, as the service sends them).
CREATE TABLE RumitagCelos (
    IDRumitagCelos INTEGER PRIMARY KEY AUTOINCREMENT,
    IDHembra INTEGER,
    IDToro INTEGER,
    FechaHora DATETIME,
    TransmisorImei VARCHAR(50),
    TransmisorBateria VARCHAR(50),
    TransmisorSenal VARCHAR(50),
    LectorImei VARCHAR(50),
    LectorBateria VARCHAR(50),
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidRumitagCelos TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_RumitagCelos_IDToro ON RumitagCelos (IDToro);

-- The device an animal wears: type 1 the heat-detection transmitter of a bull, 3 and 5
-- GPS collars. An animal may wear several; there is no unique index.
CREATE TABLE RumitagImei (
    IDRumitagImei INTEGER PRIMARY KEY AUTOINCREMENT,
    IDAnimal INTEGER,
    Imei VARCHAR(50),
    TipoDispositivo INTEGER,
    NombreAnimalRumitag VARCHAR(50),
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidRumitagImei TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
CREATE INDEX IX_RumitagImei_IDAnimal ON RumitagImei (IDAnimal);

-- Device kinds. The program's queries fix 1 (a bull's heat-detection transmitter), 3 and 5
-- (GPS collars) and 6 (the climate devices of the device register). Grupal: one device
-- stands for the animals that graze with its bearer.
CREATE TABLE TipoDispositivo (
    IDTipoDispositivo INTEGER PRIMARY KEY,
    Descripcion VARCHAR(255) COLLATE NOCASE_ES,
    Grupal BOOLEAN DEFAULT 0
);
INSERT INTO TipoDispositivo (IDTipoDispositivo, Descripcion, Grupal) VALUES
    (1, 'Transmisor de celo', 0),
    (3, 'Collar GPS', 0),
    (5, 'Collar GPS grupal', -1),
    (6, 'Sensor de temperatura y humedad', 0);

-- Devices known by their IMEI alone, without an animal.
CREATE TABLE RumitagDispositivo (
    IDRumitagDispositivo INTEGER PRIMARY KEY AUTOINCREMENT,
    Imei VARCHAR(50),
    TipoDispositivo INTEGER,                     -- TipoDispositivo
    Creado DATETIME DEFAULT {{AHORA}},
    Modificado DATETIME DEFAULT {{AHORA}},
    GuidRumitagDispositivo TEXT COLLATE NOCASE DEFAULT {{GUID}}
);
