-- Added to the demo plant for the night inspection script: the bracket job on press 2 goes on
-- with the night shift the day after its order, and has the day shift's sheet of its order day.
UPDATE B_JAKUPJISI_MASTER SET juya_gubun = '0' WHERE seq = '20240305002001';
INSERT INTO Q_CHOJUNGJONGTEST_RESULT (prod_no, seq, product_code, process_test_num, process_test_check, process_test_result, process_test_select, process_test_su, process_tester_id, lot_no, process_test_date, process_pass_su, process_bad_su, process_num, process_juya, bigo, last_date, last_time, user_id) VALUES ('', '20240305002001', 'FG03', 'QS-FG03-01', '1', '1', '0', 400, '3001', '', '2024-03-05', 400, 0, '20240305003', 1, '', '2024-03-05', '150000', '3001');
INSERT INTO Q_CHOJUNGJONGTEST_RESULT_SUB (seq, process_test_num, process_test_num_sub, process_test_date, product_code, process_num, x1, x2, x3, process_test_result_sub, process_juya, last_date, last_time, user_id) VALUES
('20240305002001', 'QS-FG03-01', 'QS-FG03-01-01', '2024-03-05', 'FG03', '20240305003', '45.01', '45.02', '44.99', N'합격', 1, '2024-03-05', '150000', '3001'),
('20240305002001', 'QS-FG03-01', 'QS-FG03-01-02', '2024-03-05', 'FG03', '20240305003', '0.04', '0.05', '0.06', N'합격', 1, '2024-03-05', '150000', '3001'),
('20240305002001', 'QS-FG03-01', 'QS-FG03-01-03', '2024-03-05', 'FG03', '20240305003', 'OK', 'OK', 'OK', N'합격', 1, '2024-03-05', '150000', '3001');
